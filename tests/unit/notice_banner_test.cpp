// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The notice over every screen says in plain words what can cost progress: a save that failed,
// with its reason, until a save succeeds; a save file that could not be used, and where it went.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "headless_game.h"

namespace {

std::string line(HeadlessGame& h, const char* name) { return h.runtime->view(name).text(); }

void frame(HeadlessGame& h) {
  h.runtime->frame();
  h.runtime->deliverEvents();
}

TEST(NoticeBanner, AFailedSaveIsToldWithItsReasonUntilASaveSucceeds) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  frame(h);
  EXPECT_FALSE(h.runtime->noticeShown());
  h.platform.failWrites = true;
  h.runtime->focus(false);  // the background switch saves, and the save fails
  h.runtime->deliverEvents();
  frame(h);
  ASSERT_TRUE(h.runtime->noticeShown());
  EXPECT_TRUE(h.runtime->view("notice").shown());
  EXPECT_EQ(line(h, "notice_line1"), "Progress could not be saved: the disk reported an error.");
  EXPECT_EQ(line(h, "notice_line2"), "It is kept in the game and saved again in a minute.");
  h.platform.failWrites = false;
  h.platform.clockMs += sprout::NoticeBanner::kRetryMs;
  frame(h);  // the minute's new try, in the background: it works now
  frame(h);
  EXPECT_FALSE(h.runtime->noticeShown());
  EXPECT_FALSE(h.runtime->view("notice").shown());
}

TEST(NoticeBanner, ASaveFileThatCouldNotBeUsedIsToldWithWhereItWasKept) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  std::ofstream(h.storage / "userdata.txt") << "not a save file";
  h.startToMain();
  frame(h);
  EXPECT_FALSE(h.runtime->noticeShown());  // nothing was moved yet
  h.runtime->focus(false);                 // the first save keeps the old file aside
  h.runtime->deliverEvents();
  frame(h);
  ASSERT_TRUE(h.runtime->noticeShown());
  EXPECT_EQ(line(h, "notice_line1"),
            "The old save file could not be understood; a new one was started.");
  const std::string& kept = h.game->saveFile().unusableFile().keptAside;
  ASSERT_FALSE(kept.empty());
  // The path is shortened to the line's room, the file's name whole.
  const std::string shown = line(h, "notice_line2");
  const std::string name = kept.substr(kept.rfind('/'));
  EXPECT_EQ(shown.rfind("It was kept as " + kept.substr(0, 5), 0), 0u) << shown;
  EXPECT_EQ(shown.substr(shown.size() - name.size() - 1), name + ".") << shown;
  const auto chars = std::count_if(shown.begin(), shown.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  EXPECT_LE(static_cast<std::size_t>(chars),
            sprout::charsThatFit(h.runtime->view("notice_line2").placement()))
      << shown;
  h.platform.clockMs += sprout::NoticeBanner::kKeptAsideMs;
  frame(h);
  EXPECT_FALSE(h.runtime->noticeShown());
}

// Without a storage folder (it went while the game ran) the reason is said in plain words.
TEST(NoticeBanner, NoStorageFolderIsToldInPlainWords) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  frame(h);
  std::filesystem::remove_all(h.storage);
  h.runtime->focus(false);
  h.runtime->deliverEvents();
  frame(h);
  ASSERT_TRUE(h.runtime->noticeShown());
  EXPECT_EQ(line(h, "notice_line1"),
            "Progress could not be saved: there is no folder to keep it in.");
}

struct FitCase {
  const char* what;
  std::string path;
  std::size_t most;
  std::string shown;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class FitPath : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPath, KeepsTheFileNameAndElidesTheMiddleOfTheFolder) {
  const FitCase& c = GetParam();
  EXPECT_EQ(sprout::fitPath(c.path, c.most), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FitPath,
    ::testing::Values(FitCase{"FitsAsItIs", "~/.local/share/sprout-academy/userdata.txt", 42,
                              "~/.local/share/sprout-academy/userdata.txt"},
                      FitCase{"NoRoomKnown", "/a/very/long/folder/userdata.txt", 0,
                              "/a/very/long/folder/userdata.txt"},
                      FitCase{"FolderElided",
                              "/home/player/.local/share/sprout-academy/userdata.txt", 30,
                              "/home/pl\u2026-academy/userdata.txt"},
                      FitCase{"NameTooLong", "/tmp/userdata.txt.unreadable-1767225600000", 12,
                              "\u202667225600000"},
                      FitCase{"WideCharactersCountOnce",
                              "/\u5bb6/\u5bb6\u5bb6\u5bb6\u5bb6/save.txt", 12,
                              "/\u2026\u5bb6/save.txt"},
                      FitCase{"NoRoomForTheFolder", "/\u5bb6/\u5bb6\u5bb6\u5bb6\u5bb6/save.txt", 10,
                              "\u2026/save.txt"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.what; });

// The kept path on the art's second line: the field holds at least the usual data folder's
// save and kept-aside name.
TEST(NoticeBanner, TheSecondLineHasRoomForAUsualPath) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  const std::size_t room = sprout::charsThatFit(h.runtime->view("notice_line2").placement());
  const std::string usual =
      "It was kept as ~/.local/share/sprout-academy/userdata.txt.unreadable-1767225600000.";
  EXPECT_GE(room, 60u);
  EXPECT_LT(room, usual.size()) << "then no test here shows a path shortened";
}

}  // namespace
