// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A quit on a signal reports a failed save (status 1 and a line naming the file and the reason,
// in the notice's words) and nothing otherwise; a close whose save fails keeps the game as it
// was, with the question under the notice taking every click.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "headless_game.h"

namespace {

struct ReportCase {
  const char* what;
  sprout::SaveProblem problem;
  std::string file;
  int status;
  std::string line;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.what; }

class QuitReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(QuitReport, SaysWhatWasLostOnlyWhenTheSaveFailed) {
  const ReportCase& c = GetParam();
  sprout::QuitReport r = sprout::quitReport(c.problem, c.file);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, QuitReport,
    ::testing::Values(ReportCase{"Saved", {}, "/d/userdata.txt", 0, ""},
                      ReportCase{
                          "DiskFull",
                          {true, "write", ENOSPC},
                          "/d/userdata.txt",
                          1,
                          "progress could not be saved to /d/userdata.txt: the disk is full"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.what; });

TEST(Quit, OnASignalTheGameReportsTheFailedSaveWithItsFile) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  h.platform.failWrites = true;
  sprout::QuitReport failed = h.game->quit();
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.line, "progress could not be saved to " + (h.storage / "userdata.txt").string() +
                             ": the disk reported an error");
  h.platform.failWrites = false;
  sprout::QuitReport saved = h.game->quit();
  EXPECT_EQ(saved.status, 0);
  EXPECT_EQ(saved.line, "");
  EXPECT_TRUE(std::filesystem::exists(h.storage / "userdata.txt"));
}

TEST(Quit, AFailedCloseKeepsTheCouncilVisitOpenAndOnlyTheQuestionTakesClicks) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  ASSERT_TRUE(h.runtime->clickButton("bt_enterue1"));  // the council: its visit opens
  h.runtime->deliverEvents();
  ASSERT_EQ(h.runtime->label(), "seitokai1");
  ASSERT_TRUE(h.game->state().stagedOpen);
  h.platform.failWrites = true;
  EXPECT_FALSE(h.game->closeWindow());
  EXPECT_TRUE(h.game->state().stagedOpen);  // the quit's commit is undone: the visit goes on
  EXPECT_TRUE(h.runtime->noticeQuestionShown());
  EXPECT_FALSE(h.runtime->clickButton("bt_menu1"));  // covered or not, under the question
  EXPECT_EQ(h.runtime->label(), "seitokai1");
  EXPECT_FALSE(h.runtime->endRequested());
  ASSERT_TRUE(h.runtime->clickButton("bt_quitnosave"));
  EXPECT_TRUE(h.runtime->endRequested());
}

TEST(Quit, AWorkingCloseEndsAtOnceWithoutAQuestion) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  EXPECT_TRUE(h.game->closeWindow());
  EXPECT_FALSE(h.runtime->noticeQuestionShown());
  EXPECT_FALSE(h.runtime->endRequested());
}

}  // namespace
