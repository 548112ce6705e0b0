// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The per-plot rules of the growth simulation, shared by the live tick and the catch-up: one
// sprout test with its kind roll, one wither test, and the mapping of a roll to a kind.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "simulation/growth.h"
#include "state/tables.h"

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

// The draws of one pass over the plots (plot 1 to 27 in order), fetched from the random source
// in blocks of as many as the pass is still certain to make: every plot's rule draws once, and a
// sprout on an empty plot once more for its kind. So the source gives the same draws in the same
// order and number as one call each would, at a fraction of the cost of a call each.
class PassDraws {
 public:
  explicit PassDraws(rt::Random& random) : random_(random) {}
  // The next draw, for plot n's rule.
  double next(int plot) {
    if (next_ == end_) {
      // Plot n's draw and one for each plot after it.
      end_ = static_cast<std::size_t>(tables::kPlots + 1 - plot);
      random_.uniforms(block_.data(), end_);
      next_ = 0;
    }
    return block_[next_++];
  }

 private:
  rt::Random& random_;
  std::array<double, tables::kPlots> block_;  // filled before it is read
  std::size_t next_ = 0, end_ = 0;
};

// An odds test with denominator n on the draw u: a draw against n equals 1 (1 <= u * n < 2).
inline bool oddsHit(double u, double n) {
  double x = u * n;
  return x >= 1 && x < 2;
}
inline bool oddsHit(Growth& g, double n) { return oddsHit(g.random.uniform(), n); }

// The kind of a boosted roll by the bands: 1..30, or 0 above every band.
int kindForRoll(double roll);

// An item boosts this many kind rolls: it expires on the roll that takes its count above 30.
inline constexpr int kItemRolls = 31;
// What the room chief and the secretary add to every kind roll.
inline double staffRollBonus(const Value& roomChief, const Value& secretary) {
  return (roomChief.real() + secretary.real()) * 2;
}
// What an item in force adds to every kind roll.
inline double itemRollBonus(const Value& item) { return item.real() * 10; }
// How many more kind rolls an item in force boosts, its count standing at uses (at least the
// next one, which counts before the item can expire); 0 when the count is not a number, which
// never reaches the end.
long long itemRollsLeft(const Value& uses);
// The highest kind a kind roll below this cap can give.
int highestKindBelow(double cap);

// One sprout test of plot n (1..27); on a hit on an empty plot, the kind roll, the item counter
// and the plot's new kind shown, on draws one at a time.
void sproutPlot(Growth& g, int n, SproutObserver& observer);
// The rest of a sprout after a hit on an empty plot, from the kind roll as drawn.
void sproutKind(Growth& g, int n, SproutObserver& observer, double roll);
// The sprout rule on the draws that draw() gives in turn. Inline, on an observer of its own type:
// the catch-up runs it a million times in one frame, and most of its observers' calls do nothing.
template <class Observer, class Draw>
inline void sproutWith(Growth& g, int n, Observer& observer, Draw&& draw) {
  bool sprout = oddsHit(draw(), g.run.sproutOdds.real());
  observer.sproutDrawn(n);
  if (!sprout || g.p.plots[n] != 0) return;
  sproutKind(g, n, observer, std::floor(draw() * g.p.rank.real()));
}
// One wither test of plot n on the draw u; on a hit on an occupied plot it becomes kind 3 (and
// true is returned). Inline: the catch-up runs it millions of times in one frame.
void witherHit(Growth& g, int n);
inline bool witherPlot(Growth& g, int n, double u) {
  if (!oddsHit(u, g.run.witherOdds.real()) || g.p.plots[n] == 0) return false;
  witherHit(g, n);
  return true;
}
inline bool witherPlot(Growth& g, int n) { return witherPlot(g, n, g.random.uniform()); }

}  // namespace sprout
