// The save file when the program dies in the middle of saving: a child process saves one known
// game state after another through the real SaveFile and POSIX files and is killed with SIGKILL
// at a random moment; after every kill the file must hold one whole state, and the right one.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr int kCycles = 256;
constexpr int kMaxDelayUs = 5000;
constexpr unsigned kSeed = 20260101;

// Three distinct states of different lengths, every saved field set, so each one prints, reads
// back and prints again as the same text.
GameState knownState(int which) {
  GameState s;
  s.setDefaults();
  s.hun = std::numeric_limits<double>::quiet_NaN();
  s.timeset = 0;
  if (which == 1) {
    s.point = 120;
    s.hun = 1767227400000.0;
    s.timeset = 1;
    for (int n = 1; n <= GameState::kPlots; n += 2) s.k[n] = n % 30 + 1;
    for (int n = 1; n <= 9; ++n) s.seito[n] = 1;
    s.kyoukan = 2;
    s.kyoukankounyuu[2] = 1;
  } else if (which == 2) {
    s.point = 987654321;
    s.hun = 1767254400000.5;
    s.timeset = 1;
    for (int n = 1; n <= GameState::kPlots; ++n) s.k[n] = 100 + n;
    for (int n = 1; n <= GameState::kKinds; ++n) s.seito[n] = 1;
    for (int n = 1; n <= GameState::kLevels; ++n) s.sisetukounyuu[n] = s.situtyoukounyuu[n] = 1;
    s.sisetu = s.situtyou = 10;
    s.imanorank = 1001;
    s.itemflg = 1;
    s.kuriaflg = 1;
  }
  return s;
}

struct Shared {
  std::atomic<int> started;   // the iteration whose save has begun
  std::atomic<int> finished;  // the iteration whose save has returned
};

std::string pickDirectory() {
  // Memory-backed when there is one: a kill of the process (not a power cut) sees the same file
  // system state there as on a disk, and the saves run fast, so kills land inside them often.
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                      ? fs::path("/dev/shm")
                      : fs::temp_directory_path();
  std::string tmpl = (base / "sprout-save-crash-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

std::string contents(const std::string& file, bool& exists) {
  std::ifstream in(file, std::ios::binary);
  exists = static_cast<bool>(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The child: reads the file like a starting game, then saves state (first + j) % 3 for j = 1, 2,
// ... until it is killed. Never returns.
[[noreturn]] void saveForever(const std::string& dir, int first, Shared* shared, int readyFd) {
  platform::headless::HeadlessPlatform platform("/nonexistent", dir);
  platform.logEnabled = false;  // the log would only grow
  rt::Art art;
  rt::Runtime runtime(art, platform.services());
  GameState s;
  s.setDefaults();
  SaveFile save(runtime, s);
  save.locate();
  save.startupRead();
  runtime.deliverEvents();
  const GameState states[3] = {knownState(0), knownState(1), knownState(2)};
  char byte = 1;
  if (::write(readyFd, &byte, 1) != 1) _exit(3);
  for (int j = 1;; ++j) {
    s = states[(first + j) % 3];
    shared->started.store(j);
    save.saveData();
    shared->finished.store(j);
  }
}

TEST(SaveFileCrash, KilledWhileSavingLeavesOneWholeKnownState) {
  const std::string dir = pickDirectory();
  ASSERT_FALSE(dir.empty());
  struct RemoveAfterwards {
    const std::string& dir;
    ~RemoveAfterwards() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } removeAfterwards{dir};
  const std::string path = dir + "/" + SaveFile::kFileName;

  // The exact text of each state, stamped with the headless clock as every save is.
  platform::headless::HeadlessPlatform platform("/nonexistent", dir);
  rt::Art art;
  rt::Runtime runtime(art, platform.services());
  GameState s;
  std::vector<std::string> known;
  for (int i = 0; i < 3; ++i) {
    s = knownState(i);
    s.timhouti = platform.clockMs;
    known.push_back(encodeSave(s));
  }
  ASSERT_NE(known[0], known[1]);
  ASSERT_NE(known[1], known[2]);
  ASSERT_NE(known[0].size(), known[2].size());
  {
    std::ofstream out(path, std::ios::binary);
    out << known[0];
  }

  void* mem =
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  auto* shared = new (mem) Shared();

  std::mt19937 rng(kSeed);
  std::uniform_int_distribution<int> delayUs(0, kMaxDelayUs);
  int inFile = 0;  // which known state the file holds
  int killsMidSave = 0, killsMidReplace = 0, changes = 0;
  long totalSaves = 0;
  auto began = std::chrono::steady_clock::now();

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    shared->started.store(0);
    shared->finished.store(0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      saveForever(dir, inFile, shared, ready[1]);
    }
    ::close(ready[1]);
    pollfd pfd{ready[0], POLLIN, 0};
    bool started = poll(&pfd, 1, 10000) == 1;
    char byte;
    started = started && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);

    timespec pause{0, static_cast<long>(delayUs(rng)) * 1000};
    if (started) nanosleep(&pause, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(started) << "cycle " << cycle << ": the saving child never got going";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "cycle " << cycle << ": the child ended on its own, status " << status;

    int began_ = shared->started.load(), done = shared->finished.load();
    totalSaves += done;
    if (began_ > done) ++killsMidSave;

    bool exists = false;
    std::string text = contents(path, exists);
    ASSERT_TRUE(exists) << "cycle " << cycle << ": the save file is gone";
    // The last save that returned is on disk, or the one cut short if it got as far as the rename.
    int last = (inFile + done) % 3, cut = (inFile + began_) % 3;
    int now = text == known[last] ? last : (began_ > done && text == known[cut]) ? cut : -1;
    ASSERT_NE(now, -1) << "cycle " << cycle << " (saves begun " << began_ << ", returned " << done
                       << "): the file holds " << text.size()
                       << " bytes of neither state: " << text.substr(0, 120);
    // And it reads back in full as that state.
    GameState back;
    ASSERT_TRUE(decodeSave(text, back));
    ASSERT_EQ(encodeSave(back), known[static_cast<std::size_t>(now)]);
    if (now != inFile) ++changes;
    inFile = now;

    // A temporary file may be left over from the cut save (the next save starts it afresh).
    for (auto& e : fs::directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (name == "userdata.txt.tmp" && began_ > done) ++killsMidReplace;
      ASSERT_TRUE(name == "userdata.txt" || name == "userdata.txt.tmp")
          << "cycle " << cycle << ": stray file " << name;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  munmap(mem, sizeof(Shared));

  // The kills must really have hit saves in flight, and the file must have moved on.
  RecordProperty("saves", static_cast<int>(totalSaves));
  RecordProperty("kills_mid_save", killsMidSave);
  RecordProperty("kills_mid_replace", killsMidReplace);
  std::printf(
      "%d kills: %d inside a save, %d between writing the temporary file and renaming it; "
      "%ld saves; the file changed %d times; %.1f s\n",
      kCycles, killsMidSave, killsMidReplace, totalSaves, changes, seconds);
  EXPECT_GE(killsMidSave, kCycles / 2);
  EXPECT_GE(killsMidReplace, kCycles / 20);
  EXPECT_GE(changes, kCycles / 4);
}

}  // namespace
}  // namespace sprout
