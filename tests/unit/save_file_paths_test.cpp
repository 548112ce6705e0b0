// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Where the save file's bytes go: a save file that is a symbolic link stays one (its target is
// replaced, with the temporary and kept-aside files beside the target), and the start removes
// what crashed saves left beside the save, nothing else and no file a running copy still writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "save_file_harness.h"

namespace sprout {
namespace {

using namespace sprout::testing;

struct LinkCase {
  const char* name;
  // Makes the links in root (the storage folder is root/save) and returns the file they end at.
  std::function<std::string(const std::string& root)> make;
  bool targetExists;  // whether that file exists before the first save
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkedSave : public ::testing::TestWithParam<LinkCase> {};

std::string readLink(const std::string& path) {
  std::error_code ec;
  return fs::read_symlink(path, ec).string();
}

// Every link under root, with what it holds.
std::vector<std::string> linksUnder(const std::string& root) {
  std::vector<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_symlink()) out.push_back(e.path().string() + " -> " + readLink(e.path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

// Every plain file under root.
std::vector<std::string> filesUnder(const std::string& root) {
  std::vector<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (!e.is_symlink() && e.is_regular_file()) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_P(LinkedSave, ReplacesTheTargetAndKeepsTheLinks) {
  const LinkCase& c = GetParam();
  Harness h;
  const std::string target = c.make(h.root);
  if (c.targetExists) {
    earlyProgress(h.s);
    writeText(target, encodeSave(h.s));
    h.s = GameState();
    h.s.setDefaults();
  }
  const std::vector<std::string> links = linksUnder(h.root);
  ASSERT_FALSE(links.empty());

  h.start();
  EXPECT_EQ(h.s.point.text(), c.targetExists ? "120" : "0");
  EXPECT_EQ(h.save->savingTo(), target);
  laterProgress(h.s);
  h.platform.mark();
  h.save->saveData();
  EXPECT_EQ(h.lines(kSaved), h.savedLine());
  EXPECT_EQ(contents(target), encodeSave(h.s));
  EXPECT_EQ(linksUnder(h.root), links);
  EXPECT_EQ(filesUnder(h.root), std::vector<std::string>{target}) << "no temporary file is left";

  // Saved again and read back by the next run, through the links.
  h.s.point = 777;
  h.save->saveData();
  h.restart();
  EXPECT_EQ(h.s.point.text(), "777");
  EXPECT_EQ(h.s.plots[27].text(), "12");
  EXPECT_EQ(linksUnder(h.root), links);
  EXPECT_EQ(filesUnder(h.root), std::vector<std::string>{target});
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedSave,
    ::testing::Values(LinkCase{"Relative",
                               [](const std::string& root) {
                                 fs::create_directories(root + "/real");
                                 fs::create_symlink("../real/progress.txt",
                                                    root + "/save/userdata.txt");
                                 return root + "/real/progress.txt";
                               },
                               true},
                      LinkCase{"Absolute",
                               [](const std::string& root) {
                                 fs::create_directories(root + "/real");
                                 fs::create_symlink(root + "/real/progress.txt",
                                                    root + "/save/userdata.txt");
                                 return root + "/real/progress.txt";
                               },
                               true},
                      LinkCase{"SameFolder",
                               [](const std::string& root) {
                                 fs::create_symlink("progress.txt", root + "/save/userdata.txt");
                                 return root + "/save/progress.txt";
                               },
                               true},
                      LinkCase{"ChainOfTwo",
                               [](const std::string& root) {
                                 fs::create_directories(root + "/a");
                                 fs::create_directories(root + "/b");
                                 fs::create_symlink("../a/middle", root + "/save/userdata.txt");
                                 fs::create_symlink("../b/progress.txt", root + "/a/middle");
                                 return root + "/b/progress.txt";
                               },
                               true},
                      LinkCase{"Dangling",
                               [](const std::string& root) {
                                 fs::create_directories(root + "/real");
                                 fs::create_symlink("../real/progress.txt",
                                                    root + "/save/userdata.txt");
                                 return root + "/real/progress.txt";
                               },
                               false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST(LinkedSaveKeepAside, AnUndecodableTargetIsKeptAsideBesideIt) {
  Harness h(Layout::Linked);
  h.writeFile("not a save");
  h.start();
  earlyProgress(h.s);
  h.save->saveData();
  const std::string aside = "progress.txt.unreadable-" + numberText(h.platform.clockMs);
  EXPECT_TRUE(h.linkIntact());
  EXPECT_EQ(h.entries(), (std::vector<std::string>{"progress.txt", aside}));
  EXPECT_EQ(contents(h.targetDir + "/" + aside), "not a save");
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_EQ(h.save->unusableFile().path, h.path());
  EXPECT_EQ(h.save->unusableFile().keptAside, h.targetDir + "/" + aside);
}

// What may sit in a folder beside the save at the start.
enum class Kind { File, Folder, FolderWithFile, Fifo, LinkToFile };

struct LeftoverCase {
  const char* name;
  const char* entry;
  Kind kind;
  bool removed;  // whether the start removes it
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

void make(const std::string& path, Kind kind, const std::string& outside) {
  switch (kind) {
    case Kind::File:
      writeText(path, "k1=0&point=4");  // the start of a save, cut short
      break;
    case Kind::Folder:
      fs::create_directory(path);
      break;
    case Kind::FolderWithFile:
      fs::create_directory(path);
      writeText(path + "/inside", "x");
      break;
    case Kind::Fifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Kind::LinkToFile:
      writeText(outside, "someone else's");
      fs::create_symlink(outside, path);
      break;
  }
}

class Leftover : public ::testing::TestWithParam<std::tuple<LeftoverCase, Layout>> {};

TEST_P(Leftover, TheStartRemovesOnlyTheTemporaryFilesOfCrashedSaves) {
  const LeftoverCase& c = std::get<0>(GetParam());
  Harness h(std::get<1>(GetParam()));
  earlyProgress(h.s);
  h.writeFile(encodeSave(h.s));
  const std::string saved = h.fileText();
  h.s = GameState();
  h.s.setDefaults();
  // Named after the file the saves replace, beside it.
  std::string entry = c.entry;
  entry.replace(0, std::string(SaveFile::kFileName).size(), h.targetName);
  const std::string outside = h.root + "/outside";
  make(h.targetDir + "/" + entry, c.kind, outside);
  std::vector<std::string> expected{h.targetName};
  if (!c.removed) expected.push_back(entry);
  std::sort(expected.begin(), expected.end());

  h.start();
  EXPECT_EQ(h.s.point.text(), "120");
  EXPECT_EQ(h.entries(), expected);
  // It never stands in the way of a save.
  laterProgress(h.s);
  h.platform.mark();
  h.save->saveData();
  EXPECT_EQ(h.lines(kSaved), h.savedLine());
  EXPECT_TRUE(h.lines(kFailed).empty());
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_EQ(h.entries(), expected);
  EXPECT_TRUE(h.linkIntact());
  if (c.kind == Kind::LinkToFile) {
    EXPECT_EQ(contents(outside), "someone else's");
  }
  if (c.kind == Kind::FolderWithFile) {
    EXPECT_EQ(contents(h.targetDir + "/" + entry + "/inside"), "x");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Leftover,
    ::testing::Combine(
        ::testing::Values(
            LeftoverCase{"UniqueTemporary", "userdata.txt.tmp-a1B2c3", Kind::File, true},
            LeftoverCase{"OldFixedTemporary", "userdata.txt.tmp", Kind::File, true},
            LeftoverCase{"FolderAtTheOldTemporary", "userdata.txt.tmp", Kind::FolderWithFile,
                         false},
            LeftoverCase{"EmptyFolderAtTheOldTemporary", "userdata.txt.tmp", Kind::Folder, false},
            LeftoverCase{"FolderNamedLikeATemporary", "userdata.txt.tmp-zzzzzz", Kind::Folder,
                         false},
            LeftoverCase{"FifoAtTheOldTemporary", "userdata.txt.tmp", Kind::Fifo, false},
            LeftoverCase{"LinkNamedLikeATemporary", "userdata.txt.tmp-abcdef", Kind::LinkToFile,
                         false},
            LeftoverCase{"FiveCharacters", "userdata.txt.tmp-abcde", Kind::File, false},
            LeftoverCase{"SevenCharacters", "userdata.txt.tmp-abcdefg", Kind::File, false},
            LeftoverCase{"NotLettersOrDigits", "userdata.txt.tmp-abc.de", Kind::File, false},
            LeftoverCase{"OtherSuffix", "userdata.txt.tmpfile", Kind::File, false},
            LeftoverCase{"KeptAside", "userdata.txt.unreadable-5", Kind::File, false}),
        ::testing::Values(Layout::Plain, Layout::Linked)),
    [](const ::testing::TestParamInfo<std::tuple<LeftoverCase, Layout>>& info) {
      return std::string(std::get<0>(info.param).name) + layoutName(std::get<1>(info.param));
    });

TEST(LeftoverOtherFile, AFileOfAnotherNameIsLeftAlone) {
  Harness h;
  writeText(h.dir + "/other.txt.tmp-abcdef", "x");
  h.start();
  EXPECT_EQ(h.entries(), std::vector<std::string>{"other.txt.tmp-abcdef"});
}

TEST(LeftoverBesideTheLink, AnOlderVersionsTemporaryBesideTheLinkGoesToo) {
  Harness h(Layout::Linked);
  writeText(h.dir + "/userdata.txt.tmp", "k1=0");
  writeText(h.dir + "/userdata.txt.tmp-Qw3rTy", "k1=0");
  h.start();
  EXPECT_TRUE(h.linkIntact());
}

// Another copy of the game is in the middle of a save into the same folder: its temporary file
// stays through this copy's start, and its save still goes through.
TEST(LeftoverOfARunningCopy, IsLeftAloneUntilItsSaveEnds) {
  Harness h;
  platform::PosixFiles other;
  std::string tmp = h.dir + "/userdata.txt.tmp-XXXXXX";
  int fd = other.createUnique(tmp);
  ASSERT_GE(fd, 0);
  earlyProgress(h.s);
  const std::string text = encodeSave(h.s);
  ASSERT_TRUE(other.write(fd, text.substr(0, 40)));
  h.s = GameState();
  h.s.setDefaults();

  h.start();
  EXPECT_TRUE(fs::exists(tmp)) << "the start removed the file of a save under way";
  ASSERT_TRUE(other.write(fd, text.substr(40)));
  ASSERT_TRUE(other.close(fd));
  // Closed but not yet renamed: still the running copy's.
  h.restart();
  EXPECT_TRUE(fs::exists(tmp));
  ASSERT_TRUE(other.rename(tmp, h.path()));
  h.read();
  EXPECT_EQ(h.s.point.text(), "120");

  // A copy that dies mid-save leaves its file to the next start.
  std::string dead = h.dir + "/userdata.txt.tmp-XXXXXX";
  {
    platform::PosixFiles dying;
    int fd2 = dying.createUnique(dead);
    ASSERT_GE(fd2, 0);
    ASSERT_TRUE(dying.write(fd2, "k1=0&poi"));
    ::close(fd2);
  }  // its descriptors close as a killed process's do
  EXPECT_TRUE(fs::exists(dead));
  h.restart();
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_EQ(h.entries(), std::vector<std::string>{"userdata.txt"});
}

}  // namespace
}  // namespace sprout
