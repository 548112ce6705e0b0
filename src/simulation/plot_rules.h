// The per-plot rules of the growth simulation, shared by the live tick and the catch-up: one
// sprout test with its kind roll, one wither test, and the mapping of a roll to a kind.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// What a caller hears from inside sproutPlot, for the debug lines that differ by caller.
class SproutObserver {
 public:
  virtual ~SproutObserver() = default;
  virtual void sproutDrawn(int /*plot*/) {}                   // after the sprout draw
  virtual void rollDrawn(int /*plot*/, double /*roll*/) {}    // the kind roll as drawn
  virtual void rollBoosted(int /*plot*/, double /*roll*/) {}  // the roll after the bonus
  virtual void sprouted(int /*plot*/, double /*kind*/) {}     // the plot now holds a kind
};

// A draw against n: floor(u * n) for a uniform u in [0, 1).
double drawAgainst(Growth& g, double n);
// An odds test with denominator n: a draw against n equals 1 (that is, 1 <= u * n < 2).
inline bool oddsHit(Growth& g, double n) {
  double x = g.random.uniform() * n;
  return x >= 1 && x < 2;
}

// The kind of a boosted roll by the bands: 1..30, or 0 above every band.
int kindForRoll(double roll);

// One sprout test of plot n (1..27); on a hit on an empty plot, the kind roll, the item counter
// and the plot's new kind shown.
void sproutPlot(Growth& g, int n, SproutObserver& observer);
// One wither test of plot n; on a hit on an occupied plot it becomes kind 3. Inline: the
// catch-up runs it millions of times in one frame.
void witherHit(Growth& g, int n);
inline void witherPlot(Growth& g, int n) {
  if (oddsHit(g, g.run.witherOdds.real()) && g.p.plots[n] != 0) witherHit(g, n);
}

}  // namespace sprout
