// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The save file when the program dies in the middle of saving: a child process saves one known
// game state after another through the real SaveFile and POSIX files and is killed with SIGKILL
// at a random moment; after every kill the file must hold one whole state, and the right one,
// only a save cut short may have left its temporary file (of a name of its own), and the next
// child's start removes it. Once with the save in the storage folder, once with the save a link
// to a file elsewhere, which must stay a link. Where the kills land depends on the machine's
// load; it is printed, not checked.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/headless/headless_platform.h"
#include "save_file_harness.h"
#include "state/game_state.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;
using sprout::testing::contents;
using sprout::testing::isLink;
using sprout::testing::isTemporaryOf;
using sprout::testing::Layout;
using sprout::testing::layoutName;

constexpr int kCycles = 256;
constexpr int kMaxDelayUs = 5000;
constexpr unsigned kSeed = 20260101;

// Three distinct states of different lengths, every saved field set, so each one prints, reads
// back and prints again as the same text.
GameState knownState(int which) {
  GameState s = testing::clocklessState();
  if (which == 1) {
    s.point = 120;
    s.runDeadline = 1767227400000.0;
    s.runDuration = 1;
    for (int n = 1; n <= GameState::kPlots; n += 2) s.plots[n] = n % GameState::kKinds + 1;
    for (int n = 1; n <= 9; ++n) s.foundKinds[n] = 1;
    s.instructor = 2;
    s.instructorOwned[2] = 1;
  } else if (which == 2) {
    s.point = 987654321;
    s.runDeadline = 1767254400000.5;
    s.runDuration = 1;
    for (int n = 1; n <= GameState::kPlots; ++n) s.plots[n] = 100 + n;
    for (int n = 1; n <= GameState::kKinds; ++n) s.foundKinds[n] = 1;
    for (int n = 1; n <= GameState::kLevels; ++n) s.facilityOwned[n] = s.roomChiefOwned[n] = 1;
    s.facility = s.roomChief = 10;
    s.rank = 1001;
    s.itemInForce = 1;
    s.cleared = 1;
  }
  return s;
}

struct Shared {
  std::atomic<int> started;   // the iteration whose save has begun
  std::atomic<int> finished;  // the iteration whose save has returned
};

// The child: reads the file like a starting game, then saves state (first + j) % 3 for j = 1, 2,
// ... until it is killed. Never returns.
[[noreturn]] void saveForever(const std::string& dir, int first, Shared* shared, int readyFd) {
  testing::StartedSave game(dir, /*log=*/false);  // the log would only grow
  GameState& s = game.s;
  SaveFile& save = game.save;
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

// The file a temporary file was made as, to tell it from a later one of the same name.
struct FileId {
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
  bool present() const {
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino;
  }
};

class SaveFileCrash : public ::testing::TestWithParam<Layout> {};

TEST_P(SaveFileCrash, KilledWhileSavingLeavesOneWholeKnownState) {
  const std::string root = testing::makeMemoryTempDir("sprout-save-crash-XXXXXX");
  ASSERT_FALSE(root.empty());
  testing::RemoveAfterwards removeAfterwards{root};
  const bool linked = GetParam() == Layout::Linked;
  const std::string dir = root + "/save";  // the storage folder
  const std::string path = dir + "/" + SaveFile::kFileName;
  const std::string targetDir = linked ? root + "/real" : dir;
  const std::string targetName = linked ? "progress.txt" : SaveFile::kFileName;
  const std::string linkText = "../real/progress.txt";
  fs::create_directories(dir);
  fs::create_directories(targetDir);
  if (linked) fs::create_symlink(linkText, path);

  // The exact text of each state, stamped with the headless clock as every save is.
  platform::headless::HeadlessPlatform platform("/nonexistent", dir);
  GameState s;
  std::vector<std::string> known;
  for (int i = 0; i < 3; ++i) {
    s = knownState(i);
    s.awaySince = platform.clockMs;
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
  int inFile = 0;   // which known state the file holds
  FileId leftover;  // the temporary file the last kill left, if any
  // Where the kills landed, for the record only: the machine's load decides that, not the code.
  int killsBetweenSaves = 0, killsBeforeRename = 0, killsWithTemporary = 0, killsAfterRename = 0;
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
    // The child writes one byte once it has read the file; if it dies first the pipe closes.
    bool started = testing::awaitReady(ready[0]);
    // The child has started, so what the last kill left is gone.
    bool leftoverStayed = leftover.present();

    timespec pause{0, static_cast<long>(delayUs(rng)) * 1000};
    if (started) nanosleep(&pause, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(started) << "cycle " << cycle << ": the saving child died before it got going";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "cycle " << cycle << ": the child ended on its own, status " << status;
    ASSERT_FALSE(leftoverStayed) << "cycle " << cycle << ": the start left " << leftover.path;

    int begun = shared->started.load(), done = shared->finished.load();
    bool cut = begun > done;  // killed inside saveData()
    totalSaves += done;

    bool exists = false;
    std::string text = contents(path, exists);
    ASSERT_TRUE(exists) << "cycle " << cycle << ": the save file is gone";
    // The last save that returned is on disk, or the one cut short if it got as far as the rename.
    int last = (inFile + done) % 3, cutState = (inFile + begun) % 3;
    int now = text == known[last] ? last : (cut && text == known[cutState]) ? cutState : -1;
    ASSERT_NE(now, -1) << "cycle " << cycle << " (saves begun " << begun << ", returned " << done
                       << "): the file holds " << text.size()
                       << " bytes of neither state: " << text.substr(0, 120);
    // And it reads back in full as that state.
    GameState back;
    ASSERT_TRUE(decodeSave(text, back));
    ASSERT_EQ(encodeSave(back), known[static_cast<std::size_t>(now)]);
    inFile = now;

    // Only a save cut short may leave its temporary file behind, holding the start of a state:
    // a save that returned has renamed its own, and the child's start removed what the last
    // kill left. The link stays a link, alone in its folder.
    if (linked) {
      std::error_code ec;
      ASSERT_TRUE(isLink(path) && fs::read_symlink(path, ec).string() == linkText)
          << "cycle " << cycle << ": the link was replaced";
      for (auto& e : fs::directory_iterator(dir))
        ASSERT_EQ(e.path().filename().string(), SaveFile::kFileName)
            << "cycle " << cycle << ": stray file beside the link";
    }
    FileId temporary;
    for (auto& e : fs::directory_iterator(targetDir)) {
      std::string name = e.path().filename().string();
      if (name == targetName) continue;
      ASSERT_TRUE(isTemporaryOf(name, targetName)) << "cycle " << cycle << ": stray file " << name;
      ASSERT_TRUE(temporary.path.empty()) << "cycle " << cycle << ": two temporary files";
      ASSERT_TRUE(cut) << "cycle " << cycle << " (saves begun " << begun << ", returned " << done
                       << "): a temporary file outlived a save that returned";
      struct stat st;
      ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
      temporary = FileId{e.path().string(), st.st_dev, st.st_ino};
      bool tmpExists = false;
      std::string partial = contents(e.path().string(), tmpExists);
      bool prefix = false;
      for (const auto& k : known) prefix = prefix || k.compare(0, partial.size(), partial) == 0;
      ASSERT_TRUE(prefix) << "cycle " << cycle << ": the temporary file holds "
                          << partial.substr(0, 120);
    }

    if (!cut)
      ++killsBetweenSaves;
    else if (now != last)
      ++killsAfterRename;
    else
      ++killsBeforeRename;
    if (!temporary.path.empty()) ++killsWithTemporary;
    leftover = temporary;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  munmap(mem, sizeof(Shared));

  // One more save, left to finish: it replaces whatever the last kill left, temporary file and all.
  {
    testing::StartedSave last(dir, /*log=*/false);
    int next = (inFile + 1) % 3;
    last.s = knownState(next);
    last.save.saveData();
    bool exists = false;
    EXPECT_EQ(contents(path, exists), known[static_cast<std::size_t>(next)]);
    for (auto& e : fs::directory_iterator(targetDir))
      EXPECT_EQ(e.path().filename().string(), targetName) << "left after a finished save";
    if (linked) {
      EXPECT_TRUE(isLink(path));
    }
  }

  RecordProperty("saves", static_cast<int>(totalSaves));
  RecordProperty("kills_between_saves", killsBetweenSaves);
  RecordProperty("kills_before_rename", killsBeforeRename);
  RecordProperty("kills_with_temporary_file", killsWithTemporary);
  RecordProperty("kills_after_rename", killsAfterRename);
  std::printf(
      "%s: %d kills: %d between saves, %d inside a save before its rename (%d with the temporary "
      "file "
      "on disk), %d inside a save after its rename; %ld saves returned; %.1f s\n",
      layoutName(GetParam()).c_str(), kCycles, killsBetweenSaves, killsBeforeRename,
      killsWithTemporary, killsAfterRename, totalSaves, seconds);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SaveFileCrash, ::testing::Values(Layout::Plain, Layout::Linked),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           return layoutName(info.param);
                         });

}  // namespace
}  // namespace sprout
