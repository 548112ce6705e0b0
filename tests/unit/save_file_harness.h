// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The save file on real files in a fresh folder, with a file system whose steps can be made to
// fail one at a time; shared by the save-file unit tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/posix/posix_files.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout::testing {

namespace fs = std::filesystem;

constexpr const char* kSaved = "書き込み完了";
constexpr const char* kFailed = "書き込み失敗";
constexpr const char* kHeldBack = "書き込み保留 読み取り前";

enum class Step { Open, Write, PartialWrite, Sync, Close, Rename, SyncDirectory };

inline std::string stepName(Step s) {
  switch (s) {
    case Step::Open:
      return "Open";
    case Step::Write:
      return "Write";
    case Step::PartialWrite:
      return "PartialWrite";
    case Step::Sync:
      return "Sync";
    case Step::Close:
      return "Close";
    case Step::Rename:
      return "Rename";
    case Step::SyncDirectory:
      return "SyncDirectory";
  }
  return "Unknown";
}

// Real files, with one chosen step failing with a chosen errno every time it is reached until the
// fault is cleared (with `only` set, just the renames from that path), and a file that cannot be
// read.
class FaultyFiles : public platform::PosixFiles {
 public:
  std::optional<Step> fault;
  int error = EIO;
  std::string only;
  int hits = 0;                   // how often the fault struck
  std::vector<std::string> made;  // every file createUnique made
  int interruptions = 0;          // the next this many write(2) calls fail with EINTR
  std::string unreadable;         // reads of this path fail...
  int readError = EACCES;         // ...with this errno
  int readsFailed = 0;

  bool readFile(const std::string& path, std::string& out) override {
    if (!unreadable.empty() && path == unreadable) {
      ++readsFailed;
      out.clear();
      return fail(readError);
    }
    return PosixFiles::readFile(path, out);
  }
  int createUnique(std::string& path) override {
    if (strikes(Step::Open, path)) return failFd(error);
    int fd = PosixFiles::createUnique(path);
    if (fd >= 0) made.push_back(path);
    return fd;
  }
  bool write(int fd, const std::string& bytes) override {
    if (strikes(Step::Write, "")) return fail(error);
    if (strikes(Step::PartialWrite, "")) {
      // A full disk: the first half lands, then the write fails.
      PosixFiles::write(fd, bytes.substr(0, bytes.size() / 2));
      return fail(error);
    }
    return PosixFiles::write(fd, bytes);
  }
  long writeSome(int fd, const char* data, std::size_t size) override {
    if (interruptions > 0) {
      --interruptions;
      errno = EINTR;
      return -1;
    }
    return PosixFiles::writeSome(fd, data, size);
  }
  bool sync(int fd) override {
    if (strikes(Step::Sync, "")) return fail(error);
    return PosixFiles::sync(fd);
  }
  bool close(int fd) override {
    bool closed = PosixFiles::close(fd);  // a failing close still releases the descriptor
    if (strikes(Step::Close, "")) return fail(error);
    return closed;
  }
  bool rename(const std::string& from, const std::string& to) override {
    if (strikes(Step::Rename, from)) return fail(error);
    return PosixFiles::rename(from, to);
  }
  bool syncDirectory(const std::string& dir) override {
    if (strikes(Step::SyncDirectory, "")) return fail(error);
    return PosixFiles::syncDirectory(dir);
  }

 private:
  bool strikes(Step s, const std::string& path) {
    if (fault != s || (!only.empty() && path != only)) return false;
    ++hits;
    return true;
  }
};

// A fresh folder made from a mkdtemp pattern below base; "" if it cannot be made.
inline std::string makeTempDirIn(const fs::path& base, const char* name) {
  std::string tmpl = (base / name).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return "";
  return buf.data();
}

inline std::string makeTempDir(const char* name = "sprout-save-XXXXXX") {
  return makeTempDirIn(fs::temp_directory_path(), name);
}

// A fresh folder, memory-backed when /dev/shm can be written: a kill of the process (not a power
// cut) sees the same file system state there as on a disk, and the saves run fast, so many of
// them fit in a test and kills land inside them often.
inline std::string makeMemoryTempDir(const char* name) {
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                      ? fs::path("/dev/shm")
                      : fs::temp_directory_path();
  return makeTempDirIn(base, name);
}

// Removes a folder and all in it when the scope ends.
struct RemoveAfterwards {
  const std::string& dir;
  ~RemoveAfterwards() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The bytes of a file, and whether it could be opened.
inline std::string contents(const std::string& file, bool& exists) {
  std::ifstream in(file, std::ios::binary);
  exists = static_cast<bool>(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string contents(const std::string& file) {
  bool exists = false;
  return contents(file, exists);
}

inline void writeText(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

inline bool isLink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

// Where the save file is: in the storage folder itself, or there as a link to a file of another
// name in a folder beside it.
enum class Layout { Plain, Linked };

inline std::string layoutName(Layout l) { return l == Layout::Plain ? "Plain" : "Linked"; }
inline void PrintTo(Layout l, std::ostream* os) { *os << layoutName(l); }

constexpr const char* kLinkText = "../real/progress.txt";

// A save file in a fresh folder, on the headless platform with the faulty files underneath.
struct Harness {
  std::string root = fs::canonical(makeTempDir()).string();
  std::string dir = root + "/save";  // the storage folder
  Layout layout;
  std::string targetDir;   // the folder of the file that saves replace
  std::string targetName;  // its name
  platform::headless::HeadlessPlatform platform{"/nonexistent", dir};
  FaultyFiles files;
  rt::Art art;
  std::unique_ptr<rt::Runtime> runtime;
  GameState s;
  std::unique_ptr<SaveFile> save;

  explicit Harness(Layout l = Layout::Plain) : layout(l) {
    fs::create_directories(dir);
    if (layout == Layout::Plain) {
      targetDir = dir;
      targetName = SaveFile::kFileName;
    } else {
      targetDir = root + "/real";
      targetName = "progress.txt";
      fs::create_directories(targetDir);
      fs::create_symlink(kLinkText, path());
    }
    rt::Services services = platform.services();
    services.files = &files;
    runtime = std::make_unique<rt::Runtime>(art, services);
    s.setDefaults();
    save = std::make_unique<SaveFile>(*runtime, s);
  }
  ~Harness() {
    save.reset();
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
  }

  // What the game does at start: finds the file, clears up and reads, with the completion
  // delivered.
  void start() {
    save->locate();
    save->startupRead();
    runtime->deliverEvents();
  }
  // The same folder as a new run of the game would meet it.
  void restart() {
    s = GameState();
    s.setDefaults();
    save = std::make_unique<SaveFile>(*runtime, s);
    start();
  }
  void read() {
    save->readData();
    runtime->deliverEvents();
  }

  std::string path() const { return dir + "/" + SaveFile::kFileName; }
  std::string target() const { return targetDir + "/" + targetName; }
  std::string fileText() const { return contents(target()); }
  void writeFile(const std::string& text) const { writeText(target(), text); }
  std::vector<std::string> entries() const { return entriesOf(targetDir); }
  // The link and its folder as they were made.
  bool linkIntact() const {
    if (layout == Layout::Plain) return true;
    std::error_code ec;
    return isLink(path()) && fs::read_symlink(path(), ec).string() == kLinkText &&
           entriesOf(dir) == std::vector<std::string>{SaveFile::kFileName};
  }
  // Debug lines since the last mark that start with a prefix.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : platform.linesSinceMark())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  std::vector<std::string> savedLine() { return {std::string(kSaved) + encodeSave(s)}; }
};

// A save file on the headless platform in dir, on the real files, after the start-up read a
// starting game makes (its completion delivered). With log off the debug lines are dropped, as
// in a process that saves in a loop.
struct StartedSave {
  platform::headless::HeadlessPlatform platform;
  rt::Art art;
  rt::Runtime runtime;
  GameState s;
  SaveFile save;

  explicit StartedSave(const std::string& dir, bool log = true)
      : platform("/nonexistent", dir), runtime(art, platform.services()), save(runtime, s) {
    platform.logEnabled = log;
    s.setDefaults();
    save.locate();
    save.startupRead();
    runtime.deliverEvents();
  }
};

// Waits for the byte a child process writes on its ready pipe once it is under way, then closes
// the pipe's read end: false when the child died first and the pipe closed.
inline bool awaitReady(int readFd) {
  char byte;
  ssize_t got;
  do {
    got = ::read(readFd, &byte, 1);
  } while (got < 0 && errno == EINTR);
  ::close(readFd);
  return got == 1;
}

// A default state with no clock reading yet, the base of the known states the process tests
// save: each one prints, reads back and prints again as the same text.
inline GameState clocklessState() {
  GameState s;
  s.setDefaults();
  s.runDeadline = std::numeric_limits<double>::quiet_NaN();
  s.runDuration = 0;
  return s;
}

// base.tmp-XXXXXX as mkstemp makes it.
inline bool isTemporaryOf(const std::string& name, const std::string& base) {
  const std::string stem = base + ".tmp-";
  return name.size() == stem.size() + 6 && name.compare(0, stem.size(), stem) == 0 &&
         std::all_of(name.end() - 6, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Two distinct stages of progress.
inline void earlyProgress(GameState& s) {
  s.point = 120;
  s.plots[1] = 3;
  s.foundKinds[3] = 1;
  s.runDeadline = 1767227400000.0;
  s.runDuration = 1;
}

inline void laterProgress(GameState& s) {
  s.point = 4567;
  s.plots[2] = 7;
  s.plots[27] = 12;
  s.foundKinds[7] = 1;
  s.foundKinds[12] = 1;
  s.instructorOwned[2] = 1;
  s.runDeadline = 1767229200000.0;
}

}  // namespace sprout::testing
