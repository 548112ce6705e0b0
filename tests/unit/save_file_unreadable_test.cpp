// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A save file that the start finds but cannot use never stops the saving: one that cannot be read
// is kept aside like one that cannot be decoded (unless it reads after all by the first save),
// one that cannot even be moved is left where it is while the progress goes to a new file beside
// it, which the next start takes; and only the newest three files kept aside stay.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "save_file_harness.h"

namespace sprout {
namespace {

using namespace sprout::testing;

std::string earlyText() {
  GameState s;
  s.setDefaults();
  earlyProgress(s);
  return encodeSave(s);
}

struct ReadErrorCase {
  const char* name;
  int error;
};

void PrintTo(const ReadErrorCase& c, std::ostream* os) { *os << c.name; }

class UnreadableAtStart : public ::testing::TestWithParam<std::tuple<ReadErrorCase, Layout>> {};

TEST_P(UnreadableAtStart, IsKeptAsideAndSavingGoesOn) {
  const ReadErrorCase& c = std::get<0>(GetParam());
  Harness h(std::get<1>(GetParam()));
  const std::string old = earlyText();
  h.writeFile(old);
  h.files.unreadable = h.path();
  h.files.readError = c.error;
  h.platform.mark();
  h.start();
  EXPECT_GE(h.files.readsFailed, 1);
  EXPECT_TRUE(h.lines("読み取り完了").empty());
  EXPECT_EQ(h.s.point.text(), "0");
  EXPECT_EQ(h.s.completedRead, CompletedRead::None);
  const UnusableFile& found = h.save->unusableFile();
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.readError, c.error);
  EXPECT_EQ(found.path, h.path());
  EXPECT_EQ(found.keptAside, "");

  laterProgress(h.s);
  h.platform.mark();
  h.save->saveData();
  EXPECT_TRUE(h.lines(kHeldBack).empty());
  EXPECT_TRUE(h.lines(kFailed).empty());
  EXPECT_EQ(h.lines(kSaved), h.savedLine());
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_TRUE(h.linkIntact());
  const std::string aside = h.targetName + ".unreadable-" + numberText(h.platform.clockMs);
  EXPECT_EQ(h.entries(), (std::vector<std::string>{h.targetName, aside}));
  EXPECT_EQ(contents(h.targetDir + "/" + aside), old) << "the old bytes are kept as they were";
  EXPECT_EQ(h.save->unusableFile().keptAside, h.targetDir + "/" + aside);
  EXPECT_EQ(h.save->unusableFile().readError, c.error);
  EXPECT_FALSE(h.save->saveProblem().failing);

  // The next run reads what was saved.
  h.files.unreadable.clear();
  h.restart();
  EXPECT_EQ(h.s.point.text(), "4567");
  EXPECT_FALSE(h.save->unusableFile().found);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, UnreadableAtStart,
    ::testing::Combine(::testing::Values(ReadErrorCase{"PermissionDenied", EACCES},
                                         ReadErrorCase{"DiskError", EIO}),
                       ::testing::Values(Layout::Plain, Layout::Linked)),
    [](const ::testing::TestParamInfo<std::tuple<ReadErrorCase, Layout>>& info) {
      return std::string(std::get<0>(info.param).name) + layoutName(std::get<1>(info.param));
    });

// The read failed at the start, but the fault has passed by the first save.
struct RetryCase {
  const char* name;
  std::string text;  // what the file holds
  bool decodes;
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class UnreadableOnlyAtStart : public ::testing::TestWithParam<RetryCase> {};

TEST_P(UnreadableOnlyAtStart, IsReadAgainBeforeItIsMovedAside) {
  const RetryCase& c = GetParam();
  Harness h;
  h.writeFile(c.text);
  h.files.unreadable = h.path();
  h.start();
  EXPECT_EQ(h.s.point.text(), "0");
  h.files.unreadable.clear();
  h.s.point = 5;  // played from the defaults meanwhile
  h.platform.mark();
  h.save->saveData();
  if (c.decodes) {
    // Taken as the start-up read takes a file, and this save is held back.
    EXPECT_EQ(h.lines(kHeldBack), std::vector<std::string>{kHeldBack});
    EXPECT_EQ(h.lines("読み取り完了").size(), 1u);
    EXPECT_TRUE(h.lines(kSaved).empty());
    EXPECT_EQ(h.s.point.text(), "120");
    EXPECT_EQ(h.s.foundKinds[3].text(), "1");
    EXPECT_EQ(h.s.completedRead, CompletedRead::AwaitingCatchUp);
    EXPECT_EQ(h.fileText(), c.text);
    EXPECT_EQ(h.entries(), std::vector<std::string>{"userdata.txt"});
    EXPECT_FALSE(h.save->unusableFile().found);
    h.platform.mark();
    h.save->saveData();
    EXPECT_EQ(h.lines(kSaved), h.savedLine());
    EXPECT_NE(h.fileText().find("&point=120&"), std::string::npos);
  } else {
    // Read, but no save file: moved aside at once, and this save goes through.
    EXPECT_TRUE(h.lines(kHeldBack).empty());
    EXPECT_EQ(h.lines(kSaved), h.savedLine());
    EXPECT_NE(h.fileText().find("&point=5&"), std::string::npos);
    const std::string aside = "userdata.txt.unreadable-" + numberText(h.platform.clockMs);
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
    EXPECT_EQ(contents(h.dir + "/" + aside), c.text);
    EXPECT_EQ(h.save->unusableFile().readError, 0);
  }
  EXPECT_EQ(h.entries().front(), "userdata.txt");
}

INSTANTIATE_TEST_SUITE_P(Contents, UnreadableOnlyAtStart,
                         ::testing::Values(RetryCase{"ASave", earlyText(), true},
                                           RetryCase{"NotASave", "nothing to see", false}),
                         [](const ::testing::TestParamInfo<RetryCase>& info) {
                           return info.param.name;
                         });

// The file can be neither used nor moved (the folder lets files be made but not that one be
// renamed): the progress goes to <save>.new-<ms>, and the next run takes that file.
struct StuckCase {
  const char* name;
  bool readable;  // false: reads fail; true: it reads but does not decode
};

void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.name; }

class StuckFile : public ::testing::TestWithParam<std::tuple<StuckCase, Layout>> {};

TEST_P(StuckFile, TheProgressGoesToANewFileBesideIt) {
  const StuckCase& c = std::get<0>(GetParam());
  Harness h(std::get<1>(GetParam()));
  const std::string old = c.readable ? "junk" : earlyText();
  h.writeFile(old);
  if (!c.readable) h.files.unreadable = h.path();
  h.files.fault = Step::Rename;
  h.files.only = h.target();
  h.files.error = EPERM;
  h.start();

  laterProgress(h.s);
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1);
  const std::string fresh = h.targetName + ".new-" + numberText(h.platform.clockMs);
  EXPECT_EQ(h.lines("書き込み警告"),
            std::vector<std::string>{"書き込み警告 keep-aside failed, saving to " + fresh});
  EXPECT_EQ(h.lines(kSaved), h.savedLine());
  EXPECT_TRUE(h.lines(kFailed).empty());
  EXPECT_EQ(contents(h.targetDir + "/" + fresh), encodeSave(h.s));
  EXPECT_EQ(h.fileText(), old) << "the old file stays as it was";
  EXPECT_EQ(h.entries(), (std::vector<std::string>{h.targetName, fresh}));
  EXPECT_TRUE(h.linkIntact());
  EXPECT_EQ(h.save->savingTo(), h.targetDir + "/" + fresh);
  EXPECT_FALSE(h.save->saveProblem().failing);
  const UnusableFile& found = h.save->unusableFile();
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.readError, c.readable ? 0 : EACCES);
  EXPECT_EQ(found.path, h.path());
  EXPECT_EQ(found.keptAside, "");

  // Later saves replace that file.
  h.platform.clockMs += 60000;
  h.s.point = 9999;
  h.platform.mark();
  h.save->saveData();
  EXPECT_TRUE(h.lines("書き込み警告").empty());
  EXPECT_EQ(contents(h.targetDir + "/" + fresh), encodeSave(h.s));
  EXPECT_EQ(h.entries(), (std::vector<std::string>{h.targetName, fresh}));

  // The next run, with the old file as stuck as ever, goes on from the new file.
  h.platform.clockMs += 60000;
  h.restart();
  EXPECT_EQ(h.s.point.text(), "9999");
  EXPECT_EQ(h.s.plots[27].text(), "12");
  EXPECT_EQ(h.s.completedRead, CompletedRead::AwaitingCatchUp);
  EXPECT_EQ(h.save->savingTo(), h.targetDir + "/" + fresh);
  EXPECT_FALSE(h.save->unusableFile().found);
  h.s.point = 10000;
  h.save->saveData();
  EXPECT_EQ(contents(h.targetDir + "/" + fresh), encodeSave(h.s));
  EXPECT_EQ(h.fileText(), old);
  EXPECT_EQ(h.entries(), (std::vector<std::string>{h.targetName, fresh}));
}

INSTANTIATE_TEST_SUITE_P(Files, StuckFile,
                         ::testing::Combine(::testing::Values(StuckCase{"Unreadable", false},
                                                              StuckCase{"Undecodable", true}),
                                            ::testing::Values(Layout::Plain, Layout::Linked)),
                         [](const ::testing::TestParamInfo<std::tuple<StuckCase, Layout>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  layoutName(std::get<1>(info.param));
                         });

TEST(StuckFileNewFiles, TheNewestNewFileIsTheSave) {
  Harness h;
  h.writeFile("junk");
  auto saveWith = [](int point) {
    GameState s;
    s.setDefaults();
    s.point = point;
    return encodeSave(s);
  };
  writeText(h.dir + "/userdata.txt.new-1767225500000", saveWith(1));
  writeText(h.dir + "/userdata.txt.new-1767225700000", saveWith(3));
  writeText(h.dir + "/userdata.txt.new-1767225600000", saveWith(2));
  writeText(h.dir + "/userdata.txt.new-99999999999999x", saveWith(4));
  fs::create_directory(h.dir + "/userdata.txt.new-99999999999999");
  h.start();
  EXPECT_EQ(h.s.point.text(), "3");
  EXPECT_EQ(h.save->savingTo(), h.dir + "/userdata.txt.new-1767225700000");
}

// Files kept aside before, by the moment in their names,
// and those left after one more is kept aside at the clock's moment.
struct PruneCase {
  const char* name;
  std::vector<double> before;
  std::vector<double> after;  // the new one included
  double newOne;              // the moment in the new one's name
};

void PrintTo(const PruneCase& c, std::ostream* os) { *os << c.name; }

class KeptAsideLimit : public ::testing::TestWithParam<PruneCase> {};

constexpr double kNow = 1767225600000.0;

TEST_P(KeptAsideLimit, OnlyTheNewestThreeStay) {
  const PruneCase& c = GetParam();
  Harness h;
  ASSERT_EQ(h.platform.clockMs, kNow);
  auto name = [](double t) { return "userdata.txt.unreadable-" + numberText(t); };
  for (double t : c.before) writeText(h.dir + "/" + name(t), "kept at " + numberText(t));
  // Not files this game kept aside: never removed.
  const std::vector<std::string> strangers = {
      "userdata.txt.unreadable-", "userdata.txt.unreadable-x1", "other.txt.unreadable-5"};
  for (const auto& s : strangers) writeText(h.dir + "/" + s, "other");
  h.writeFile("junk");
  h.start();
  h.save->saveData();

  std::set<std::string> want(strangers.begin(), strangers.end());
  want.insert("userdata.txt");
  for (double t : c.after) want.insert(name(t));
  std::vector<std::string> entries = h.entries();
  EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()), want);
  EXPECT_EQ(contents(h.dir + "/" + name(c.newOne)), "junk");
  for (double t : c.after) {
    if (t != c.newOne) {
      EXPECT_EQ(contents(h.dir + "/" + name(t)), "kept at " + numberText(t));
    }
  }
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, KeptAsideLimit,
    ::testing::Values(
        PruneCase{"FirstOne", {}, {kNow}, kNow},
        PruneCase{"UpToThree", {kNow - 2000, kNow - 1000}, {kNow - 2000, kNow - 1000, kNow}, kNow},
        PruneCase{"OldestGo",
                  {kNow - 4000, kNow - 1000, kNow - 3000, kNow - 2000},
                  {kNow - 2000, kNow - 1000, kNow},
                  kNow},
        // A clock set back: the one just kept stays all the same.
        PruneCase{"ClockBehind",
                  {kNow + 1000, kNow + 3000, kNow + 2000},
                  {kNow + 3000, kNow + 2000, kNow},
                  kNow},
        // One was kept at this very moment: the new one takes the next, and both stay.
        PruneCase{"SameMoment", {kNow, kNow - 5000}, {kNow - 5000, kNow, kNow + 1}, kNow + 1}),
    [](const ::testing::TestParamInfo<PruneCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sprout
