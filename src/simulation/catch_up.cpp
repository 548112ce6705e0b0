// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The catch-up trigger and its sprouting and withering loops.
#include "simulation/catch_up.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "simulation/plot_rules.h"
#include "state/tables.h"

namespace sprout {

namespace {

// What a save the game itself wrote can need. Before the deadline: no more than the longest run,
// since every save that follows the choice of a run lies at most that long before its deadline.
constexpr double kMostSproutSeconds = 60 * tables::kDurations[5];
// After it: the slowest withering the staff can reach is 1 in 23940 per plot and second, so the
// chance that any of 27 students is still fresh after this many seconds is below 1e-16; a longer
// replay can only come from a hand-made file (odds that never hit), which it keeps from
// freezing the game.
constexpr double kMostWitherSeconds = 1000000;

// A kind a plot can hold: 1..30 (3 is the withered one).
bool holdsKind(double kind) {
  return kind >= 1 && kind <= tables::kKinds && kind == static_cast<double>(static_cast<int>(kind));
}

// The catch-up's debug lines: every kind roll as drawn, and the kind of every plot that sprouts.
class CatchUpLines final : public SproutObserver {
 public:
  explicit CatchUpLines(Growth& g) : g_(g) {}
  void rollDrawn(int, double roll) override { g_.log("きのこ種類", Value(roll)); }
  void sprouted(int, double kind) override { g_.log("きのこ発生", Value(kind)); }

 private:
  Growth& g_;
};

}  // namespace

bool catchUpIfPending(Growth& g, CatchUpReport* report) {
  Session& run = g.run;
  if (run.completedRead != CompletedRead::AwaitingCatchUp) return false;
  Progress& p = g.p;
  std::array<double, Progress::kPlots + 1> before{}, between{};
  for (int n = 1; n <= Progress::kPlots; ++n) before[n] = p.plots[n];
  bool itemWasInForce = p.itemInForce == 1;
  // std::min keeps NaN (no replay) as it is.
  replaySprouting(g, std::min(run.sproutSeconds.real(), kMostSproutSeconds));
  for (int n = 1; n <= Progress::kPlots; ++n) between[n] = p.plots[n];
  replayWithering(g, std::min(run.witherSeconds.real(), kMostWitherSeconds));
  if (report) {
    *report = CatchUpReport{};
    double l1 = run.sproutSeconds.real(), l2 = run.witherSeconds.real();
    report->awaySeconds = std::isfinite(l1) && std::isfinite(l2) ? l1 + l2 : 0;
    for (int n = 1; n <= Progress::kPlots; ++n) {
      // A plot sprouts at most once in a replay (nothing is pulled meanwhile), and a student
      // withers at most once.
      if (before[n] == 0 && holdsKind(between[n])) ++report->sprouted;
      if (holdsKind(between[n]) && between[n] != 3 && p.plots[n] == 3) ++report->withered;
    }
    report->runEnded = l1 > 0 && l2 > 0;
    report->itemRanOut = itemWasInForce && p.itemInForce != 1;
  }
  run.completedRead = CompletedRead::None;
  g.log("読み込み中");
  return true;
}

void replaySprouting(Growth& g, double seconds) {
  Progress& p = g.p;
  CatchUpLines lines(g);
  // A count from 1 while at most the seconds: NaN and anything below 1 make no iteration.
  for (double i = 1; i <= seconds; ++i) {
    g.log("ループ１", Value(i));
    PassDraws draws(g.random);
    for (int n = 1; n <= Progress::kPlots; ++n)
      sproutWith(g, n, lines, [&draws, n] { return draws.next(n); });
    if (g.log.on()) g.log(numberText(i));
    // A value that is no kind counts as an empty plot.
    bool full = true;
    for (int n = 1; n <= Progress::kPlots && full; ++n) full = holdsKind(p.plots[n]);
    if (full) {
      g.log("全部生えた");
      break;
    }
  }
}

void replayWithering(Growth& g, double seconds) {
  Progress& p = g.p;
  // A plot is settled once it is empty or withered (a value that is no kind counts as empty).
  // Only a withering can settle a plot, so the count follows the hits.
  auto settled = [](double kind) { return kind == 3 || !holdsKind(kind); };
  int done = 0;
  for (int n = 1; n <= Progress::kPlots; ++n) done += settled(p.plots[n]) ? 1 : 0;
  bool replayed = false;
  for (double i = 1; i <= seconds; ++i) {
    g.log("ループ２", Value(i));
    // A withering pass draws once for every plot, nothing else.
    std::array<double, Progress::kPlots> draws;
    g.random.uniforms(draws.data(), draws.size());
    for (int n = 1; n <= Progress::kPlots; ++n) {
      double before = p.plots[n];
      if (witherPlot(g, n, draws[n - 1]) && !settled(before)) ++done;
    }
    replayed = true;
    g.log("タイムオーバー2");
    if (done == Progress::kPlots) {
      g.log("全部枯れた");
      break;
    }
  }
  // Every withering second shows the run as over; showing it once after them is the same.
  if (replayed) {
    g.display.showTimeBar(0);
    g.display.showDurationLamps(0);
  }
}

}  // namespace sprout
