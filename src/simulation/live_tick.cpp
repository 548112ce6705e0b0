// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// liveTick: one live second of the growth run.
#include "simulation/live_tick.h"

#include "simulation/plot_rules.h"
#include "state/tables.h"

namespace sprout {

namespace {

// The live tick's debug lines: the rank after plot 1's sprout draw, and the kind roll (plot 1
// logs it after the bonus, the others as drawn).
class LiveTickLines : public SproutObserver {
 public:
  explicit LiveTickLines(Growth& g) : g_(g) {}
  void sproutDrawn(int plot) override {
    if (plot == 1) g_.log("今のランク", g_.p.rank);
  }
  void rollDrawn(int plot, double roll) override {
    if (plot != 1) g_.log("きのこ種類", Value(roll));
  }
  void rollBoosted(int plot, double roll) override {
    if (plot == 1) g_.log("きのこ種類", Value(roll));
  }

 private:
  Growth& g_;
};

}  // namespace

bool timeBarWidth(const Progress& p, double nowMs, double& width) {
  double remaining = p.runDeadline - nowMs;
  if (!(remaining > 0)) {
    width = 0;
    return true;
  }
  for (int n = 1; n <= 5; ++n) {
    if (p.runDuration == n) {
      width = 100 / (60000 * tables::kDurations[n]) * remaining;
      return true;
    }
  }
  return false;
}

void liveTick(Growth& g) {
  Progress& p = g.p;
  g.log("jikanset");
  double now = g.clock.nowMs();
  if (p.runDeadline - now > 0) {
    double width;
    if (timeBarWidth(p, now, width)) g.display.showTimeBar(width);
    LiveTickLines lines(g);
    for (int n = 1; n <= Progress::kPlots; ++n) sproutPlot(g, n, lines);
  } else {
    for (int n = 1; n <= Progress::kPlots; ++n) witherPlot(g, n);
    g.display.showDurationLamps(0);
    g.display.showTimeBar(0);
    g.log("タイムオーバー");
  }
}

}  // namespace sprout
