// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Odd entries at the paths of the game (a folder, a pipe, a link to a device, a link into a folder
// that does not exist, a dangling link in a folder that does): at the lock's, the save's and the
// settings' paths the game starts, one copy only, never writes through a link to anything but a
// regular file, and keeps its progress. Every target stands in the test's own folder.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/posix/instance_lock.h"
#include "platform/posix/settings_file.h"
#include "save_file_harness.h"

namespace sprout {
namespace {

using namespace sprout::testing;
using platform::InstanceLock;
using platform::SettingsFile;

enum class Place { Lock, Save, Settings };
enum class Entry { Folder, Pipe, LinkToDevice, LinkIntoMissingFolder, DanglingLink };

std::string placeName(Place p) {
  switch (p) {
    case Place::Lock:
      return "Lock";
    case Place::Save:
      return "Save";
    case Place::Settings:
      return "Settings";
  }
  return "?";
}

std::string entryName(Entry e) {
  switch (e) {
    case Entry::Folder:
      return "Folder";
    case Entry::Pipe:
      return "Pipe";
    case Entry::LinkToDevice:
      return "LinkToDevice";
    case Entry::LinkIntoMissingFolder:
      return "LinkIntoMissingFolder";
    case Entry::DanglingLink:
      return "DanglingLink";
  }
  return "?";
}

// The kind of what stands at a path, without following a link there.
std::string kindAt(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode)) return "device";
  if (S_ISREG(st.st_mode)) return "file";
  return "other";
}

struct Lines : rt::DebugLog {
  std::vector<std::string> lines;
  bool enabled() const override { return true; }
  void line(const std::string& text) override { lines.push_back(text); }
};

class OddEntry : public ::testing::TestWithParam<std::tuple<Place, Entry>> {
 protected:
  // The odd entry at path; its targets in folders of the test's own below root.
  void makeEntry(const std::string& root, const std::string& path) {
    devices_ = root + "/devices";
    fs::create_directories(devices_);
    fs::create_directories(root + "/elsewhere");
    device_ = devices_ + "/null";
    missing_ = root + "/missing/file";
    dangling_ = root + "/elsewhere/file";
    switch (std::get<1>(GetParam())) {
      case Entry::Folder:
        fs::create_directory(path);
        kind_ = "folder";
        break;
      case Entry::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        kind_ = "pipe";
        break;
      case Entry::LinkToDevice:
        makeDevice();
        fs::create_symlink(device_, path);
        kind_ = "link";
        break;
      case Entry::LinkIntoMissingFolder:
        fs::create_symlink(missing_, path);
        kind_ = "link";
        break;
      case Entry::DanglingLink:
        fs::create_symlink(dangling_, path);
        kind_ = "link";
        break;
    }
  }

  // A character device of the test's own (root may make one), else a socket standing in.
  void makeDevice() {
    if (::geteuid() == 0 && ::mknod(device_.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) return;
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(device_.size(), sizeof addr.sun_path);
    device_.copy(addr.sun_path, device_.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }

  bool writesThrough() const { return std::get<1>(GetParam()) == Entry::DanglingLink; }

  // No target but a regular file was written or made: the device and the pipe stand as they
  // were with nothing beside them, the missing folder is still missing.
  void expectTargetsUntouched() {
    if (std::get<1>(GetParam()) == Entry::LinkToDevice) {
      EXPECT_EQ(kindAt(device_), "device");
      EXPECT_EQ(entriesOf(devices_), std::vector<std::string>{"null"});
    }
    EXPECT_EQ(kindAt(root() + "/missing"), "nothing");
  }

  std::string root() const { return devices_.substr(0, devices_.rfind('/')); }

  std::string devices_, device_, missing_, dangling_, kind_;
};

TEST_P(OddEntry, TheGameStartsAloneAndKeepsItsProgress) {
  const Place place = std::get<0>(GetParam());
  Harness h;  // a fresh storage folder (h.dir) below h.root
  const std::string name = place == Place::Lock   ? InstanceLock::kFileName
                           : place == Place::Save ? SaveFile::kFileName
                                                  : "settings.txt";
  const std::string path = h.dir + "/" + name;
  makeEntry(h.root, path);
  if (HasFatalFailure()) return;

  switch (place) {
    case Place::Lock: {
      InstanceLock first = InstanceLock::take(h.dir);
      ASSERT_EQ(first.state(), InstanceLock::State::Held) << first.problem();
      EXPECT_EQ(InstanceLock::take(h.dir).state(), InstanceLock::State::HeldByOther)
          << "a second copy would run";
      EXPECT_EQ(kindAt(path), kind_) << "the entry is left as it was";
      EXPECT_EQ(kindAt(dangling_), "nothing") << "the lock made a file outside the folder";
      break;
    }
    case Place::Save: {
      h.start();
      earlyProgress(h.s);
      h.platform.mark();
      h.save->saveData();
      EXPECT_EQ(h.lines(kSaved), h.savedLine());
      EXPECT_FALSE(h.save->saveProblem().failing);
      const std::string text = encodeSave(h.s);
      if (writesThrough()) {
        // The player's own link to a file not made yet: the save goes there, the link stays.
        EXPECT_EQ(kindAt(path), "link");
        EXPECT_EQ(contents(dangling_), text);
        EXPECT_FALSE(h.save->unusableFile().found);
      } else {
        // Moved aside as it is, named for the notice; the save is a plain file.
        const std::string aside =
            h.dir + "/userdata.txt.unreadable-" + numberText(h.platform.clockMs);
        EXPECT_EQ(kindAt(aside), kind_);
        EXPECT_EQ(kindAt(path), "file");
        EXPECT_EQ(contents(path), text);
        EXPECT_TRUE(h.save->unusableFile().found);
        EXPECT_EQ(h.save->unusableFile().keptAside, aside);
      }
      EXPECT_EQ(kindAt(dangling_), writesThrough() ? "file" : "nothing");
      h.restart();
      EXPECT_EQ(h.s.point.text(), "120") << "the progress was not kept";
      EXPECT_EQ(h.s.foundKinds[3].text(), "1");
      break;
    }
    case Place::Settings: {
      Lines log;
      {
        SettingsFile settings(path, &log);  // returns at once, whatever stands there
        EXPECT_EQ(settings.get("volume"), "");
        settings.set("volume", "3");
        EXPECT_EQ(settings.lastWriteOk(), writesThrough());
        EXPECT_EQ(settings.get("volume"), "3") << "kept for the run";
      }
      EXPECT_EQ(kindAt(path), kind_) << "a link stays a link, anything else is left alone";
      if (writesThrough()) {
        EXPECT_EQ(contents(dangling_), "volume=3\n");
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(SettingsFile(path).get("volume"), "3");
      } else {
        EXPECT_EQ(kindAt(dangling_), "nothing");
        EXPECT_EQ(entriesOf(h.dir), std::vector<std::string>{"settings.txt"});
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines[0].rfind(SettingsFile::kWarning, 0), 0u) << log.lines[0];
      }
      break;
    }
  }
  expectTargetsUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    AtEachPath, OddEntry,
    ::testing::Combine(::testing::Values(Place::Lock, Place::Save, Place::Settings),
                       ::testing::Values(Entry::Folder, Entry::Pipe, Entry::LinkToDevice,
                                         Entry::LinkIntoMissingFolder, Entry::DanglingLink)),
    [](const ::testing::TestParamInfo<std::tuple<Place, Entry>>& info) {
      return placeName(std::get<0>(info.param)) + entryName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace sprout
