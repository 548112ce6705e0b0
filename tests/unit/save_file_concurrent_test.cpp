// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Two copies of the game saving into one folder at the same time: two child processes save their
// own known states in a tight loop through the real SaveFile and POSIX files, while this process
// reads the file over and over. Every read must find one whole state, and no save may fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/headless/headless_platform.h"
#include "save_file_harness.h"
#include "state/game_state.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr int kSavesEach = 3000;  // saves each copy makes at least
constexpr int kReads = 3000;      // reads at least
constexpr int kCopies = 2;

// Four states of different lengths, every saved field set so that each one prints, reads back
// and prints again as the same text: copy c saves 2c and 2c + 1 in turn.
GameState knownState(int which) {
  GameState s = testing::clocklessState();
  s.point = 1000 * (which + 1);
  for (int n = 1; n <= which * 9; ++n) s.plots[n] = 100 + n;
  for (int n = 1; n <= which * 10; ++n) s.foundKinds[n] = 1;
  s.rank = 900 + which;
  return s;
}

struct Shared {
  std::atomic<bool> go;
  std::atomic<bool> stop;
  std::atomic<int> saves[kCopies];
  std::atomic<int> failed[kCopies];
};

[[noreturn]] void saveUntilStopped(const std::string& dir, int copy, Shared* shared, int readyFd) {
  testing::StartedSave game(dir, /*log=*/false);
  GameState& s = game.s;
  SaveFile& save = game.save;
  const GameState mine[2] = {knownState(2 * copy), knownState(2 * copy + 1)};
  char byte = 1;
  if (::write(readyFd, &byte, 1) != 1) _exit(3);
  ::close(readyFd);
  while (!shared->go.load()) {
  }
  for (int j = 0; !shared->stop.load(); ++j) {
    s = mine[j % 2];
    save.saveData();
    if (save.saveProblem().failing) shared->failed[copy].fetch_add(1);
    shared->saves[copy].fetch_add(1);
  }
  _exit(0);
}

TEST(SaveFileConcurrent, TwoCopiesSavingAtOnceNeverLeaveAPartialFile) {
  const std::string dir = testing::makeMemoryTempDir("sprout-save-concurrent-XXXXXX");
  ASSERT_FALSE(dir.empty());
  testing::RemoveAfterwards removeAfterwards{dir};
  const std::string path = dir + "/" + SaveFile::kFileName;

  platform::headless::HeadlessPlatform platform("/nonexistent", dir);
  std::vector<std::string> known;
  for (int i = 0; i < 2 * kCopies; ++i) {
    GameState s = knownState(i);
    s.awaySince = platform.clockMs;  // as every save stamps it
    known.push_back(encodeSave(s));
  }
  sprout::testing::writeText(path, known[0]);

  void* mem =
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  auto* shared = new (mem) Shared();

  std::vector<pid_t> children;
  auto stopChildren = [&] {
    shared->stop.store(true);
    shared->go.store(true);
    for (pid_t pid : children) {
      int status = 0;
      waitpid(pid, &status, 0);
    }
    children.clear();
  };
  for (int copy = 0; copy < kCopies; ++copy) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      saveUntilStopped(dir, copy, shared, ready[1]);
    }
    children.push_back(pid);
    ::close(ready[1]);
    if (!testing::awaitReady(ready[0])) {
      stopChildren();
      FAIL() << "copy " << copy << " died before it got going";
    }
  }

  shared->go.store(true);
  int reads = 0;
  std::vector<int> seen(known.size(), 0);
  std::string bad;
  auto began = std::chrono::steady_clock::now();
  while (bad.empty() && (reads < kReads || shared->saves[0].load() < kSavesEach ||
                         shared->saves[1].load() < kSavesEach)) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    ++reads;
    std::size_t which = 0;
    while (which < known.size() && known[which] != text) ++which;
    GameState back;
    if (!in || which == known.size() || !decodeSave(text, back) || encodeSave(back) != text) {
      bad = "read " + std::to_string(reads) + " found " + std::to_string(text.size()) +
            " bytes of no known state: " + text.substr(0, 120);
      break;
    }
    ++seen[which];
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  stopChildren();
  int saves0 = shared->saves[0].load(), saves1 = shared->saves[1].load();
  int failed0 = shared->failed[0].load(), failed1 = shared->failed[1].load();
  munmap(mem, sizeof(Shared));

  ASSERT_EQ(bad, "");
  EXPECT_EQ(failed0, 0) << "of " << saves0 << " saves of the first copy";
  EXPECT_EQ(failed1, 0) << "of " << saves1 << " saves of the second copy";
  // Both copies stopped between saves: nothing but the save is left.
  EXPECT_EQ(sprout::testing::entriesOf(dir), std::vector<std::string>{SaveFile::kFileName});
  std::printf("%d reads (states seen %d %d %d %d) during %d + %d saves; %.2f s\n", reads, seen[0],
              seen[1], seen[2], seen[3], saves0, saves1, seconds);
}

}  // namespace
}  // namespace sprout
