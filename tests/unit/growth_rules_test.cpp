// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The growth rules on a plain state, a scripted random source and a recording display: no
// runtime, no art, no screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "simulation/catch_up.h"
#include "simulation/live_tick.h"
#include "simulation/odds.h"
#include "simulation/plot_rules.h"
#include "state/game_state.h"

namespace sprout {
namespace {

using sprout::testing::Rules;

TEST(GrowthRules, SproutRollsAKindAndShowsIt) {
  struct Case {
    const char* what;
    double plot, sproutDraw, kindDraw;  // the plot's value, the two uniforms
    double rank, itemInForce;
    double wantKind;
    std::vector<std::string> wantShown;
  };
  // Odds 1000: a draw hits when 1 <= u * 1000 < 2. Rank 857: the kind roll is u * 857.
  const Case cases[] = {
      {"a hit on an empty plot rolls kind 1", 0, 0.0015, 0.0, 857, 0, 1, {"plot5=1"}},
      {"a miss leaves the plot empty", 0, 0.0025, 0.5, 857, 0, 0, {}},
      {"an occupied plot keeps its kind", 7, 0.0015, 0.5, 857, 0, 7, {}},
      // roll floor(0.95 * 1001) = 950, +4 staff bonus +50 item bonus = 1004: not below the rank,
      // so no bonus: 950 is kind 13.
      {"a bonus that reaches the rank is dropped", 0, 0.0015, 0.95, 1001, 1, 13, {"plot5=13"}},
      // roll floor(0.9 * 1001) = 900, +54 = 954: kind 14.
      {"a bonus below the rank is added whole", 0, 0.0015, 0.9, 1001, 1, 14, {"plot5=14"}},
  };
  for (const Case& c : cases) {
    Rules r;
    r.state.plots[5] = c.plot;
    r.state.sproutOdds = 1000;
    r.state.rank = c.rank;
    r.state.itemInForce = c.itemInForce;
    r.state.item = 5;
    r.random.queue = {c.sproutDraw, c.kindDraw};
    SproutObserver quiet;
    sproutPlot(r.growth, 5, quiet);
    EXPECT_EQ(r.state.plots[5].real(), c.wantKind) << c.what;
    EXPECT_EQ(r.display.shown, c.wantShown) << c.what;
  }
}

TEST(GrowthRules, ItemExpiresOnItsThirtyFirstRoll) {
  Rules r;
  r.state.sproutOdds = 2;
  r.state.itemInForce = 1;
  r.state.item = 3;
  r.state.itemUses = 29;
  r.random.fallback = 0.75;  // every sprout test of odds 2 hits, every roll is floor(0.75 * 857)
  SproutObserver quiet;
  sproutPlot(r.growth, 1, quiet);
  EXPECT_EQ(r.state.itemUses.real(), 30);
  EXPECT_EQ(r.state.itemInForce.real(), 1);
  sproutPlot(r.growth, 2, quiet);
  EXPECT_EQ(r.state.itemUses.real(), 0);
  EXPECT_EQ(r.state.itemInForce.real(), 0);
  EXPECT_EQ(r.state.item.real(), 5);
}

TEST(GrowthRules, OddsFollowTheRunAndTheStaff) {
  struct Case {
    double runDuration, instructor, secretary, facility;
    double wantSprout, wantWither;
    std::vector<std::string> wantShown;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1000 - 1 - 10 + 170, 3000 + 10 + 10 + 15800, {"lamp=1"}},
      {5, 10, 4, 10, 5000 - 70 - 100 + 170, 8000 + 100 + 40 + 15800, {"lamp=5"}},
      {3, 2, 2, 0, 3000 - 40 - 20 + 170, 5000 + 1 + 20 + 15800, {"lamp=3"}},
      // No run in force: the odds and the lamps stay as they are.
      {0, 1, 1, 1, 2, 2, {}},
  };
  for (const Case& c : cases) {
    Rules r;
    r.state.runDuration = c.runDuration;
    r.state.instructor = c.instructor;
    r.state.secretary = c.secretary;
    r.state.facility = c.facility;
    setGrowthOdds(r.growth);
    EXPECT_EQ(r.state.sproutOdds.real(), c.wantSprout) << "timeset " << c.runDuration;
    EXPECT_EQ(r.state.witherOdds.real(), c.wantWither) << "timeset " << c.runDuration;
    EXPECT_EQ(r.display.shown, c.wantShown) << "timeset " << c.runDuration;
  }
}

// The odds worked out ahead of time are the odds the run really gets, for good and hand-made
// staff alike.
TEST(GrowthRules, OddsWorkedOutAheadAreTheOddsSet) {
  struct Case {
    double runDuration;
    Value instructor, secretary, facility;
  };
  const Case cases[] = {
      {1, 1, 1, 1},   {1, 2, 1, 1}, {2, 10, 4, 10}, {3, 5, 3, 7},     {4, 1, 2, 9},
      {5, 10, 4, 10}, {5, 0, 0, 0}, {3, 11, 5, -1}, {2, 2.5, 2, 3.5}, {4, Value(), 1, Value()},
  };
  for (const Case& c : cases) {
    Rules r;
    r.state.runDuration = c.runDuration;
    r.state.instructor = c.instructor;
    r.state.secretary = c.secretary;
    r.state.facility = c.facility;
    setGrowthOdds(r.growth);
    GrowthOdds ahead =
        growthOddsFor(static_cast<int>(c.runDuration), c.instructor, c.secretary, c.facility);
    std::string at = "run " + Value(c.runDuration).text() + " staff " + c.instructor.text() + " " +
                     c.secretary.text() + " " + c.facility.text();
    EXPECT_EQ(Value(ahead.sprout).text(), r.state.sproutOdds.text()) << at;
    EXPECT_EQ(Value(ahead.wither).text(), r.state.witherOdds.text()) << at;
  }
}

// An item's rolls left are the kind rolls it still boosts: counted by rolling until it expires.
TEST(GrowthRules, ItemRollsLeftAreTheRollsBeforeItExpires) {
  for (double uses : {0.0, 1.0, 17.0, 29.0, 30.0, 29.5, 45.0, -3.0}) {
    Rules r;
    r.state.sproutOdds = 2;
    r.state.item = 1;
    r.state.itemInForce = 1;
    r.state.itemUses = uses;
    long long want = itemRollsLeft(r.state.itemUses);
    r.random.fallback = 0.75;  // every sprout test of odds 2 hits; roll floor(0.75 * 857)
    SproutObserver quiet;
    long long rolls = 0;
    while (r.state.itemInForce == 1 && rolls < 100) {
      r.state.plots[1] = 0;
      sproutPlot(r.growth, 1, quiet);
      ++rolls;
    }
    EXPECT_EQ(rolls, want) << "uses " << uses;
  }
  EXPECT_EQ(itemRollsLeft(Value()), 0);
}

// The highest kind below each rank's cap is the highest any roll below it gives.
TEST(GrowthRules, HighestKindBelowEachRank) {
  for (int rank = 1; rank <= tables::kLevels; ++rank) {
    double cap = tables::kRanks[rank];
    int highest = 0;
    for (int roll = 0; roll < cap; ++roll) highest = std::max(highest, kindForRoll(roll));
    EXPECT_EQ(highestKindBelow(cap), highest) << "rank " << rank;
  }
}

TEST(GrowthRules, CatchUpStopsOnceEveryPlotIsSettled) {
  Rules r;
  r.state.sproutOdds = 2;
  r.state.witherOdds = 2;
  r.state.sproutSeconds = 1000;
  r.state.witherSeconds = 1000;
  r.state.completedRead = CompletedRead::AwaitingCatchUp;
  r.random.fallback = 0.75;  // every test hits: all plots sprout in the first second
  ASSERT_TRUE(catchUpIfPending(r.growth));
  // One sprouting second (27 sprout draws and 27 kind rolls), one withering second (27 draws).
  EXPECT_EQ(r.random.draws, Progress::kPlots * 3);
  for (int n = 1; n <= Progress::kPlots; ++n) EXPECT_EQ(r.state.plots[n].real(), 3) << "plot " << n;
  EXPECT_EQ(r.state.completedRead, CompletedRead::None);
  ASSERT_FALSE(r.display.shown.empty());
  EXPECT_EQ(r.display.shown.back(), "lamp=0");
  EXPECT_FALSE(catchUpIfPending(r.growth));  // nothing is pending any more
}

// The report counts what the replay did to the plots and the item, whatever they held before: a
// withered plot, a value that is no kind, a student there already.
TEST(GrowthRules, CatchUpReportsWhatTheReplayDid) {
  Rules r;
  r.state.sproutOdds = 2;
  r.state.witherOdds = 2;
  r.state.plots[1] = 3;   // withered already: neither sprouts nor withers again
  r.state.plots[2] = 7;   // a student already there: withers, not sprouted
  r.state.plots[3] = -1;  // no kind: never sprouts; turned to 3 by the wither rule, but no student
  r.state.itemInForce = 1;
  r.state.item = 2;
  r.state.itemUses = 29;  // runs out on the second counted roll
  r.state.sproutSeconds = 2;
  r.state.witherSeconds = 5000;
  r.state.completedRead = CompletedRead::AwaitingCatchUp;
  // Second 1: plots 4 and 5 sprout (a hit of 0.75, a roll of 0); nothing else in either second.
  // Then, withering: plots 2 to 4 are hit in the first second; nothing after that.
  r.random.fallback = 0;
  r.random.queue = {0, 0, 0, 0.75, 0, 0.75, 0};
  for (int n = 6; n <= Progress::kPlots; ++n) r.random.queue.push_back(0);
  for (int n = 1; n <= Progress::kPlots; ++n) r.random.queue.push_back(0);  // second 2
  for (int n = 1; n <= Progress::kPlots; ++n) r.random.queue.push_back(n >= 2 && n <= 4 ? 0.75 : 0);
  CatchUpReport report;
  ASSERT_TRUE(catchUpIfPending(r.growth, &report));
  EXPECT_EQ(report.sprouted, 2);
  EXPECT_EQ(report.withered, 2);
  EXPECT_EQ(report.awaySeconds, 5002);
  EXPECT_TRUE(report.runEnded);
  EXPECT_TRUE(report.itemRanOut);
  EXPECT_EQ(r.state.plots[3].real(), 3);  // hit, but it held no student
  EXPECT_EQ(r.state.plots[4].real(), 3);
  EXPECT_TRUE(r.state.plots[5].real() != 0 && r.state.plots[5].real() != 3);

  // The time away in each shape of the split: before the deadline only, a run over before the
  // game went away, no run ever chosen (NaN), a deadline in the time away.
  struct Case {
    double sproutSeconds, witherSeconds;
    double away;
    bool ended;
  };
  for (const Case& c : {Case{120, 0, 120, false}, Case{-30, 400, 370, false},
                        Case{NAN, NAN, 0, false}, Case{10, 3, 13, true}}) {
    Rules q;
    q.state.sproutOdds = 2;
    q.state.witherOdds = 2;
    q.state.sproutSeconds = c.sproutSeconds;
    q.state.witherSeconds = c.witherSeconds;
    q.state.completedRead = CompletedRead::AwaitingCatchUp;
    CatchUpReport rep;
    ASSERT_TRUE(catchUpIfPending(q.growth, &rep));
    EXPECT_EQ(rep.awaySeconds, c.away) << c.sproutSeconds << " " << c.witherSeconds;
    EXPECT_EQ(rep.runEnded, c.ended) << c.sproutSeconds << " " << c.witherSeconds;
    EXPECT_EQ(rep.sprouted, 0);
    EXPECT_EQ(rep.withered, 0);
    EXPECT_FALSE(rep.itemRanOut);
  }
}

TEST(GrowthRules, LiveSecondAfterTheDeadlineWithersAndShowsTheRunOver) {
  Rules r;
  r.state.plots[4] = 12;
  r.state.runDeadline = r.clock.ms - 1;
  r.state.witherOdds = 2;
  r.random.fallback = 0.75;
  ASSERT_TRUE(liveTickDue(r.state));
  liveTick(r.growth);
  EXPECT_EQ(r.state.plots[4].real(), 3);
  EXPECT_EQ(r.display.shown, (std::vector<std::string>{"plot4=3", "lamp=0", "bar=0"}));
  r.state.inBackground = 1;
  EXPECT_FALSE(liveTickDue(r.state));
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

// A hand-made file can ask for any replay: the catch-up stays within what a save of the game's
// own can need (the longest run before the deadline, a million seconds after it), and a plot
// value that is no kind counts as an empty plot for both early stops.
TEST(GrowthRules, ReplayIsBoundedWhateverTheFileHolds) {
  constexpr double kNever = 1e300;  // odds that no draw ever hits
  struct Case {
    const char* what;
    double firstPlot, otherPlots, sproutSeconds, witherSeconds;
    long long wantDraws;
  };
  const Case cases[] = {
      // A plot that can never sprout keeps the garden from filling: the sprouting stops at the
      // longest run; the withering then sees nothing left to wither and stops at once.
      {"sprouting capped", -1, 0, 1e6, 5, 28800LL * Progress::kPlots + Progress::kPlots},
      // Students that never wither: the withering stops at a million seconds.
      {"withering capped", 5, 5, 0, 5e6, 1000000LL * Progress::kPlots},
      // Withered students and a plot value that is no kind: nothing left to wither.
      {"no kind counts as empty", -1, 3, 0, 100, Progress::kPlots},
      {"a fraction counts as empty", 2.5, 3, 0, 100, Progress::kPlots},
  };
  for (const Case& c : cases) {
    Rules r;
    r.state.plots[1] = c.firstPlot;
    for (int n = 2; n <= Progress::kPlots; ++n) r.state.plots[n] = c.otherPlots;
    r.state.sproutOdds = kNever;
    r.state.witherOdds = kNever;
    r.state.sproutSeconds = c.sproutSeconds;
    r.state.witherSeconds = c.witherSeconds;
    r.state.completedRead = CompletedRead::AwaitingCatchUp;
    r.random.fallback = 0.5;
    ASSERT_TRUE(catchUpIfPending(r.growth)) << c.what;
    EXPECT_EQ(r.random.draws, c.wantDraws) << c.what;
  }
}

}  // namespace
}  // namespace sprout
