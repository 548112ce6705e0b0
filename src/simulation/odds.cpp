// kakuritu: odds from the duration and the instructor, secretary and facility.
#include "simulation/odds.h"

#include <cmath>

#include "state/tables.h"

namespace sprout {

int runOf(const Value& timeset) {
  int t = 0;
  for (int n = 1; n <= 5; ++n)
    if (timeset == n) t = n;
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
  double instructor = isLevel(p.kyoukan) ? 10 * p.kyoukan.real() : 1;
  double secretary = p.senzokuhisyo == 2 ? 40 : p.senzokuhisyo == 4 ? 70 : 1;
  double facility = isLevel(p.sisetu) ? 10 * p.sisetu.real() : 1;
  g.run.hasseikakuritu = tables::kBaseSprout[t] - secretary - instructor + 170;
  // The secretary raises the wither denominator by its choice number itself.
  g.run.karerukakuritu = tables::kBaseWither[t] + facility + 10 * p.senzokuhisyo.real() + 15800;
  g.run.oddsSet = true;
}

}  // namespace

void kakuritu(Growth& g) {
  g.log("確立をセットするぜ");
  int t = runOf(g.p.timeset);
  if (t == 0) return;
  setOdds(g, t);
  g.display.showDurationLamps(t);
}

void restoreRunOdds(Growth& g) {
  if (g.run.oddsSet) return;
  int t = runOf(g.p.timeset);
  if (t == 0 && g.p.timeset == 0 && std::isfinite(g.p.hun.real())) t = 5;
  if (t != 0) setOdds(g, t);
}

}  // namespace sprout
