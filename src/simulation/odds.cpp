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

void setOdds(Growth& g, int t) {
  Progress& p = g.p;
  double instructor = isLevel(p.instructor) ? 10 * p.instructor.real() : 1;
  double secretary = p.secretary == 2 ? 40 : p.secretary == 4 ? 70 : 1;
  double facility = isLevel(p.facility) ? 10 * p.facility.real() : 1;
  g.run.sproutOdds = tables::kBaseSprout[t] - secretary - instructor + 170;
  // The secretary raises the wither denominator by its choice number itself.
  g.run.witherOdds = tables::kBaseWither[t] + facility + 10 * p.secretary.real() + 15800;
  g.run.oddsSet = true;
}

}  // namespace

void setGrowthOdds(Growth& g) {
  g.log("確立をセットするぜ");
  int t = runOf(g.p.runDuration);
  if (t == 0) return;
  setOdds(g, t);
  g.display.showDurationLamps(t);
}

void restoreRunOdds(Growth& g) {
  if (g.run.oddsSet) return;
  int t = runOf(g.p.runDuration);
  if (t == 0 && g.p.runDuration == 0 && std::isfinite(g.p.runDeadline.real())) t = 5;
  if (t != 0) setOdds(g, t);
}

}  // namespace sprout
