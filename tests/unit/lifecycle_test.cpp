// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Going to the background drops the frame rate to 1 and sets the background flag; coming back
// restores 24 frames a second; a frame handler bound on the main screen keeps running meanwhile.
// The elapsed-time split of the seconds since the last save at the run's deadline.
#include "persistence/lifecycle.h"

#include <gtest/gtest.h>

#include "headless_game.h"

namespace {

TEST(Lifecycle, BackgroundRunsAtOneFrameASecondAndForegroundAtTwentyFour) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  EXPECT_EQ(h.runtime->frameRate(), 24);
  h.runtime->focus(false);
  h.runtime->deliverEvents();
  EXPECT_EQ(h.runtime->frameRate(), 1);
  EXPECT_EQ(h.game->state().inBackground.real(), 1);
  EXPECT_TRUE(h.runtime->isBound(rt::Event::Frame, "sweepFrame"));
  h.runtime->focus(true);
  h.runtime->deliverEvents();
  EXPECT_EQ(h.runtime->frameRate(), 24);
  EXPECT_EQ(h.game->state().inBackground.real(), 0);
}

TEST(ElapsedSplit, SplitsTheTimeAwayAtTheDeadline) {
  const double t = 1767225600000;  // the save's moment
  struct Case {
    const char* what;
    sprout::Value deadline;
    double now;
    const char *sproutSeconds, *witherSeconds, *runDuration;
  } cases[] = {
      {"deadline ahead", t + 600000, t + 90000, "90", "0", "2"},
      {"deadline passed since the save", t + 60000, t + 150500, "60", "90.5", "0"},
      // The withering seconds count from the deadline, and the sprouting ones go below zero.
      {"deadline passed before the save", t - 30000, t + 45000, "-30", "75", "0"},
      {"clock set back", t + 600000, t - 20000, "-20", "0", "2"},
      // Set back to before a deadline that had passed: the run is in force again.
      {"clock set back before a passed deadline", t - 60000, t - 90000, "-90", "0", "2"},
      // No run was ever chosen: no comparison holds, so the run is marked over.
      {"no deadline", sprout::Value::unset(), t + 5000, "NaN", "NaN", "0"},
  };
  for (const Case& c : cases) {
    sprout::GameState s;
    s.setDefaults();
    s.awaySince = t;
    s.runDeadline = c.deadline;
    s.runDuration = 2;
    sprout::elapsedSplit(s, c.now, rt::Log{});
    EXPECT_EQ(s.splitAt.real(), c.now) << c.what;
    EXPECT_EQ(s.sproutSeconds.text(), c.sproutSeconds) << c.what;
    EXPECT_EQ(s.witherSeconds.text(), c.witherSeconds) << c.what;
    EXPECT_EQ(s.runDuration.text(), c.runDuration) << c.what;
  }
}

}  // namespace
