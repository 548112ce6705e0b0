// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// setGrowthOdds: odds from the duration and the instructor, secretary and facility.
#include "simulation/odds.h"

#include <cmath>

#include "state/tables.h"

namespace sprout {

int runOf(const Value& runDuration) {
  int t = 0;
  for (int n = 1; n <= 5; ++n)
    if (runDuration == n) t = n;
  return t;
}

namespace {

bool isLevel(const Value& v) {
  for (int n = 1; n <= tables::kLevels; ++n)
    if (v == n) return true;
  return false;
}

// Marks the odds as set, which makes every later restoreRunOdds return at once.
void setOdds(Growth& g, int t) {
  GrowthOdds odds = growthOddsFor(t, g.p.instructor, g.p.secretary, g.p.facility);
  g.run.sproutOdds = odds.sprout;
  g.run.witherOdds = odds.wither;
  g.run.oddsSet = true;
}

}  // namespace

GrowthOdds growthOddsFor(int run, const Value& instructor, const Value& secretary,
                         const Value& facility) {
  // Keeps the table index within 1 to 5, whatever the caller passes.
  if (run < 1 || run > 5) run = 1;
  // Level 3 gives 30; a value that is no level still counts 1, not 0.
  double instructorBonus = isLevel(instructor) ? 10 * instructor.real() : 1;
  double secretaryBonus = secretary == 2 ? 40 : secretary == 4 ? 70 : 1;
  double facilityBonus = isLevel(facility) ? 10 * facility.real() : 1;
  GrowthOdds odds;
  // A draw hits about once in this many, so subtracting makes sprouting likelier: instructor 3 and
  // secretary 4 give the base - 70 - 30 + 170, the base plus 70.
  odds.sprout = tables::kBaseSprout[run] - secretaryBonus - instructorBonus + 170;
  // The secretary raises the wither denominator by its choice number itself.
  odds.wither = tables::kBaseWither[run] + facilityBonus + 10 * secretary.real() + 15800;
  return odds;
}

void setGrowthOdds(Growth& g) {
  g.log("確立をセットするぜ");
  int t = runOf(g.p.runDuration);
  // Leaves before oddsSet is touched, so restoreRunOdds can still act afterwards.
  if (t == 0) return;
  setOdds(g, t);
  g.display.showDurationLamps(t);
}

void restoreRunOdds(Growth& g) {
  if (g.run.oddsSet) return;
  int t = runOf(g.p.runDuration);
  // Duration 0 alone does not show that a run took place; the finite deadline does.
  if (t == 0 && g.p.runDuration == 0 && std::isfinite(g.p.runDeadline.real())) t = 5;
  if (t != 0) setOdds(g, t);
}

}  // namespace sprout
