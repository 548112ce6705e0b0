// kakuritu: odds from the duration and the instructor, secretary and facility.
#include "simulation/odds.h"

#include "app/game.h"

namespace sprout {

namespace {

bool isLevel(const Value& v) {
  for (int n = 1; n <= 10; ++n)
    if (v == n) return true;
  return false;
}

// Base sprout (H) and wither (W) denominators of each duration.
constexpr double kBaseSprout[6] = {0, 1000, 2000, 3000, 4000, 5000};
constexpr double kBaseWither[6] = {0, 3000, 4000, 5000, 6000, 8000};

}  // namespace

void kakuritu(Game& g) {
  GameState& s = g.s;
  g.log("確立をセットするぜ");
  int t = 0;
  for (int n = 1; n <= 5; ++n)
    if (s.timeset == n) t = n;
  if (t == 0) return;
  double instructor = isLevel(s.kyoukan) ? 10 * s.kyoukan.real() : 1;
  double secretary = s.senzokuhisyo == 2 ? 40 : s.senzokuhisyo == 4 ? 70 : 1;
  double facility = isLevel(s.sisetu) ? 10 * s.sisetu.real() : 1;
  s.hasseikakuritu = kBaseSprout[t] - secretary - instructor + 170;
  // The secretary raises the wither denominator by its choice number itself.
  s.karerukakuritu = kBaseWither[t] + facility + 10 * s.senzokuhisyo.real() + 15800;
  MainViews& v = g.mainViews();
  for (int n = 1; n <= 5; ++n) v.indicator[n]->setPose(n == t ? 2 : 1);
}

}  // namespace sprout
