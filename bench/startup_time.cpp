// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Milliseconds from process start to the end of the sound chain (the debug line "ロード完了"),
// read by starting the game with its debug log sent to a file and watching that file:
// startup_time GAME LOGFILE
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::remove(argv[2]);
  setenv("SPROUT_ACADEMY_LOG", argv[2], 1);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(20)) {
    std::ifstream in(argv[2]);
    std::stringstream ss;
    ss << in.rdbuf();
    if (ss.str().find("ロード完了") != std::string::npos) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f\n", ms);
  return ms < 0 ? 1 : 0;
}
