// kakuritu: odds from the duration and the instructor, secretary and facility.
#include "simulation/odds.h"

#include "state/tables.h"

namespace sprout {

namespace {

bool isLevel(const Value& v) {
  for (int n = 1; n <= tables::kLevels; ++n)
    if (v == n) return true;
  return false;
}

}  // namespace

void kakuritu(Growth& g) {
  Progress& p = g.p;
  g.log("確立をセットするぜ");
  int t = 0;
  for (int n = 1; n <= 5; ++n)
    if (p.timeset == n) t = n;
  if (t == 0) return;
  double instructor = isLevel(p.kyoukan) ? 10 * p.kyoukan.real() : 1;
  double secretary = p.senzokuhisyo == 2 ? 40 : p.senzokuhisyo == 4 ? 70 : 1;
  double facility = isLevel(p.sisetu) ? 10 * p.sisetu.real() : 1;
  g.run.hasseikakuritu = tables::kBaseSprout[t] - secretary - instructor + 170;
  // The secretary raises the wither denominator by its choice number itself.
  g.run.karerukakuritu = tables::kBaseWither[t] + facility + 10 * p.senzokuhisyo.real() + 15800;
  g.display.showDurationLamps(t);
}

}  // namespace sprout
