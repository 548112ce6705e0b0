// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The save file under storage faults: every step of the file replacement failing on its own (for
// a save in its folder and for one that is a link to a file elsewhere), a full disk that takes
// half the bytes, a file on disk that cannot be decoded, and what the game can tell the player.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "save_file_harness.h"

namespace sprout {
namespace {

using namespace sprout::testing;

struct FaultCase {
  Step step;
  const char* failedStep;  // as named in the debug line
  int error;               // the errno the step fails with
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << stepName(c.step); }

class SaveFault : public ::testing::TestWithParam<std::tuple<FaultCase, Layout>> {};

TEST_P(SaveFault, FailedSaveKeepsTheOldFileAndTheGameGoesOn) {
  const FaultCase& c = std::get<0>(GetParam());
  Harness h(std::get<1>(GetParam()));
  ASSERT_FALSE(h.root.empty());
  h.start();
  earlyProgress(h.s);
  h.save->saveData();
  const std::string old = h.fileText();
  ASSERT_EQ(old, encodeSave(h.s));
  ASSERT_NE(old.find("&point=120&"), std::string::npos);
  ASSERT_TRUE(h.linkIntact());
  EXPECT_FALSE(h.save->saveProblem().failing);

  // Progress moves on; the next save fails at the chosen step.
  laterProgress(h.s);
  h.files.fault = c.step;
  h.files.error = c.error;
  h.files.made.clear();
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1) << "the fault was never reached";

  EXPECT_EQ(h.fileText(), old) << "the old file must stay whole";
  EXPECT_TRUE(h.linkIntact());
  EXPECT_EQ(h.entries(), std::vector<std::string>{h.targetName}) << "no temporary file is left";
  EXPECT_EQ(h.lines(kFailed), std::vector<std::string>{std::string(kFailed) + " " + c.failedStep});
  EXPECT_TRUE(h.lines(kSaved).empty());
  const SaveProblem& problem = h.save->saveProblem();
  EXPECT_TRUE(problem.failing);
  EXPECT_EQ(problem.step, c.failedStep);
  EXPECT_EQ(problem.error, c.error) << std::strerror(problem.error);
  // The temporary file had a name of its own beside the file it was to replace.
  if (c.step != Step::Open) {
    ASSERT_EQ(h.files.made.size(), 1u);
    const std::string& tmp = h.files.made[0];
    EXPECT_EQ(tmp.substr(0, h.targetDir.size() + 1), h.targetDir + "/") << tmp;
    EXPECT_TRUE(isTemporaryOf(tmp.substr(h.targetDir.size() + 1), h.targetName)) << tmp;
  }

  // A read now finds older progress than memory: memory stays, the time away is still replayed.
  h.files.fault.reset();
  h.s.completedRead = CompletedRead::None;
  h.platform.mark();
  h.read();
  ASSERT_EQ(h.lines("読み取り完了").size(), 1u) << "the read did not complete";
  EXPECT_EQ(h.s.point.text(), "4567");
  EXPECT_EQ(h.s.plots[2].text(), "7");
  EXPECT_EQ(h.s.foundKinds[12].text(), "1");
  EXPECT_EQ(h.s.completedRead, CompletedRead::AwaitingCatchUp);

  // With the fault gone the next save goes through and holds the new progress.
  h.platform.mark();
  h.save->saveData();
  const std::string now = h.fileText();
  EXPECT_EQ(now, encodeSave(h.s));
  EXPECT_NE(now.find("&point=4567&"), std::string::npos);
  EXPECT_NE(now.find("k2=7&"), std::string::npos);
  EXPECT_EQ(h.lines(kSaved), std::vector<std::string>{std::string(kSaved) + now});
  EXPECT_TRUE(h.lines(kFailed).empty());
  EXPECT_EQ(h.entries(), std::vector<std::string>{h.targetName});
  EXPECT_TRUE(h.linkIntact());
  EXPECT_FALSE(h.save->saveProblem().failing);
  EXPECT_EQ(h.save->saveProblem().step, "");
  EXPECT_EQ(h.save->saveProblem().error, 0);

  // Once saved, reads apply the file again.
  h.s.point = 1;
  h.s.plots[2] = 0;
  h.s.completedRead = CompletedRead::None;
  h.read();
  EXPECT_EQ(h.s.point.text(), "4567");
  EXPECT_EQ(h.s.plots[2].text(), "7");
  EXPECT_EQ(h.s.completedRead, CompletedRead::AwaitingCatchUp);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, SaveFault,
    ::testing::Combine(::testing::Values(FaultCase{Step::Open, "open", EACCES},
                                         FaultCase{Step::Write, "write", ENOSPC},
                                         FaultCase{Step::PartialWrite, "write", EDQUOT},
                                         FaultCase{Step::Sync, "sync", EIO},
                                         FaultCase{Step::Close, "close", EINTR},
                                         FaultCase{Step::Rename, "rename", EROFS}),
                       ::testing::Values(Layout::Plain, Layout::Linked)),
    [](const ::testing::TestParamInfo<std::tuple<FaultCase, Layout>>& info) {
      return stepName(std::get<0>(info.param).step) + layoutName(std::get<1>(info.param));
    });

TEST(SaveFaultDirectoryFlush, FailedDirectoryFlushStillCountsAsSaved) {
  Harness h;
  h.start();
  earlyProgress(h.s);
  h.files.fault = Step::SyncDirectory;
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1);
  const std::string now = h.fileText();
  EXPECT_EQ(now, encodeSave(h.s));
  EXPECT_EQ(h.lines("書き込み警告"),
            std::vector<std::string>{"書き込み警告 directory flush failed"});
  EXPECT_EQ(h.lines(kSaved), std::vector<std::string>{std::string(kSaved) + now});
  EXPECT_TRUE(h.lines(kFailed).empty());
  EXPECT_FALSE(h.save->saveProblem().failing);

  // The save counted: a read applies the file.
  h.files.fault.reset();
  h.s.point = 9;
  h.read();
  EXPECT_EQ(h.s.point.text(), "120");
}

TEST(SaveFaultNoStorage, WithoutAStorageFolderEverySaveFails) {
  StartedSave game("");
  auto& platform = game.platform;
  SaveFile& save = game.save;
  platform.mark();
  save.saveData();
  // Nothing was read, so the save is held back as ever; the problem still names the cause.
  EXPECT_EQ(platform.linesSinceMark().back(), kHeldBack);
  EXPECT_TRUE(save.saveProblem().failing);
  EXPECT_EQ(save.saveProblem().step, "no storage directory");
  EXPECT_EQ(save.saveProblem().error, ENOENT);
}

// A save asked for while the start-up read's completion is still queued (a focus change that
// came first) is not written; once the read has completed, saves go through.
TEST(SaveBeforeStartupRead, IsHeldBackUntilTheReadCompletes) {
  Harness h;
  earlyProgress(h.s);
  h.writeFile(encodeSave(h.s));
  const std::string old = h.fileText();
  h.s = GameState();
  h.s.setDefaults();
  h.save->locate();
  h.save->startupRead();
  h.platform.mark();
  h.save->saveData();
  EXPECT_EQ(h.lines(kHeldBack), std::vector<std::string>{kHeldBack});
  EXPECT_TRUE(h.lines(kSaved).empty());
  EXPECT_EQ(h.fileText(), old);
  EXPECT_FALSE(h.save->saveProblem().failing);

  h.runtime->deliverEvents();
  EXPECT_EQ(h.s.point.text(), "120");
  h.platform.mark();
  h.save->saveData();
  EXPECT_EQ(h.lines(kSaved), h.savedLine());
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
}

struct UndecodableCase {
  const char* name;
  std::string text;
};

void PrintTo(const UndecodableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFile : public ::testing::TestWithParam<UndecodableCase> {};

TEST_P(UnreadableFile, IsKeptAsideBeforeTheNextSave) {
  const std::string junk = GetParam().text;
  Harness h;
  h.writeFile(junk);
  h.start();
  // Nothing was taken from the file.
  EXPECT_EQ(h.s.point.text(), "0");
  EXPECT_EQ(h.s.completedRead, CompletedRead::None);
  const UnusableFile& found = h.save->unusableFile();
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.readError, 0);
  EXPECT_EQ(found.path, h.path());
  EXPECT_EQ(found.keptAside, "");

  earlyProgress(h.s);
  h.platform.mark();
  h.save->saveData();
  const std::string now = h.fileText();
  EXPECT_EQ(now, encodeSave(h.s));
  EXPECT_EQ(h.lines(kSaved), std::vector<std::string>{std::string(kSaved) + now});
  const std::string aside =
      std::string("userdata.txt.unreadable-") + numberText(h.platform.clockMs);
  ASSERT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
  EXPECT_EQ(contents(h.dir + "/" + aside), junk);
  EXPECT_EQ(h.save->unusableFile().keptAside, h.dir + "/" + aside);

  // Kept once: the next save just replaces the good file.
  laterProgress(h.s);
  h.platform.clockMs += 60000;
  h.save->saveData();
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
  EXPECT_EQ(contents(h.dir + "/" + aside), junk);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableFile,
    ::testing::Values(UndecodableCase{"NoEqualsSign", "this is not a save file"},
                      UndecodableCase{"LastPairCut", "k1=5&k2=0&point"},
                      UndecodableCase{"Empty", ""},
                      UndecodableCase{"BinaryBytes", std::string("\x00\x01\xff&\xfe", 5)}),
    [](const ::testing::TestParamInfo<UndecodableCase>& info) { return info.param.name; });

TEST(UnreadableFileKeepAside, FailedKeepAsideLeavesTheFileForTheNextSave) {
  const std::string junk = "no pairs here";
  Harness h;
  h.writeFile(junk);
  h.start();
  earlyProgress(h.s);
  // Every rename fails: neither moving the file aside nor saving beside it works.
  h.files.fault = Step::Rename;
  h.files.error = EBUSY;
  h.platform.mark();
  h.save->saveData();
  EXPECT_GE(h.files.hits, 1);
  EXPECT_EQ(h.lines(kFailed), std::vector<std::string>{std::string(kFailed) + " keep-aside"});
  EXPECT_TRUE(h.lines(kSaved).empty());
  EXPECT_EQ(h.entries(), std::vector<std::string>{"userdata.txt"});
  EXPECT_EQ(h.fileText(), junk);
  EXPECT_TRUE(h.save->saveProblem().failing);
  EXPECT_EQ(h.save->saveProblem().step, "keep-aside");
  EXPECT_EQ(h.save->saveProblem().error, EBUSY);

  h.files.fault.reset();
  h.save->saveData();
  const std::string aside =
      std::string("userdata.txt.unreadable-") + numberText(h.platform.clockMs);
  ASSERT_EQ(h.entries(), (std::vector<std::string>{"userdata.txt", aside}));
  EXPECT_EQ(contents(h.dir + "/" + aside), junk);
  EXPECT_EQ(h.fileText(), encodeSave(h.s));
  EXPECT_NE(h.fileText().find("&point=120&"), std::string::npos);
  EXPECT_FALSE(h.save->saveProblem().failing);
}

// A write that signals keep interrupting is tried again only a few times in a row; then the save
// fails like any other, the old file whole.
struct InterruptedCase {
  int interruptions;  // EINTRs in a row before write(2) goes through
  bool saved;
};

void PrintTo(const InterruptedCase& c, std::ostream* os) { *os << c.interruptions; }

class InterruptedWrite : public ::testing::TestWithParam<InterruptedCase> {};

TEST_P(InterruptedWrite, IsRetriedAFewTimesThenFails) {
  const InterruptedCase& c = GetParam();
  Harness h;
  h.start();
  earlyProgress(h.s);
  h.save->saveData();
  const std::string old = h.fileText();
  laterProgress(h.s);
  h.files.interruptions = c.interruptions;
  h.platform.mark();
  h.save->saveData();
  if (c.saved) {
    EXPECT_EQ(h.files.interruptions, 0);
    EXPECT_EQ(h.fileText(), encodeSave(h.s));
    EXPECT_EQ(h.lines(kSaved), h.savedLine());
    EXPECT_FALSE(h.save->saveProblem().failing);
  } else {
    EXPECT_EQ(h.files.interruptions, c.interruptions - platform::kMostInterruptions)
        << "retried more than the bound";
    EXPECT_EQ(h.fileText(), old);
    EXPECT_EQ(h.lines(kFailed), std::vector<std::string>{std::string(kFailed) + " write"});
    EXPECT_TRUE(h.save->saveProblem().failing);
    EXPECT_EQ(h.save->saveProblem().error, EINTR);
  }
  EXPECT_EQ(h.entries(), std::vector<std::string>{h.targetName}) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(InARow, InterruptedWrite,
                         ::testing::Values(InterruptedCase{1, true}, InterruptedCase{7, true},
                                           InterruptedCase{8, false}, InterruptedCase{1000, false}),
                         [](const ::testing::TestParamInfo<InterruptedCase>& info) {
                           return "Eintr" + std::to_string(info.param.interruptions);
                         });

struct WordsCase {
  int error;
  std::string words;
};

// Every error the save path can meet has words of its own, never the system's text; one without
// is named by its number.
TEST(DescribeSaveError, GivesPlainWordsForEveryError) {
  const WordsCase cases[] = {
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk quota is used up"},
      {EROFS, "the disk is read-only"},
      {EACCES, "the save folder cannot be written"},
      {EPERM, "the save folder cannot be written"},
      {EIO, "the disk reported an error"},
      {0, "no error"},
      {ENOENT, "there is no folder to keep it in"},
      {ENOTDIR, "there is no folder to keep it in"},
      {ENAMETOOLONG, "the save folder's path is too long"},
      {EISDIR, "something else stands in its place"},
      {EINVAL, "something else stands in its place"},
      {ELOOP, "its links go round in a circle"},
      {EBUSY, "the file is in use"},
      {EMFILE, "too many files are open"},
      {EINTR, "the system kept interrupting it"},
      {EHOSTDOWN, "the system refused it (error " + std::to_string(EHOSTDOWN) + ")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describeSaveError(c.error), c.words) << c.error;
    EXPECT_EQ(describeSaveError(c.error).find(std::strerror(c.error)), std::string::npos);
  }
}

}  // namespace
}  // namespace sprout
