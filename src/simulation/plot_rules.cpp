// sproutplot, witherplot and kindforroll.
#include "simulation/plot_rules.h"

#include <cmath>

namespace sprout {

double drawAgainst(Game& g, double n) { return std::floor(g.rt.random() * n); }

int kindforroll(const GameState& s, double roll) {
  if (roll <= s.reakakuritu[1]) return 1;
  for (int j = 2; j <= GameState::kKinds; ++j)
    if (roll <= s.reakakuritu[static_cast<std::size_t>(j)]) return j;
  return 0;
}

void sproutplot(Game& g, int n, SproutObserver& observer) {
  GameState& s = g.s;
  bool sprout = oddsHit(g, s.hasseikakuritu);
  observer.sproutDrawn(n);
  if (!sprout || s.k[n] != 0) return;
  double r = drawAgainst(g, s.imanorank);
  observer.rollDrawn(n, r);
  double bonus = (s.situtyou.real() + s.senzokuhisyo.real()) * 2;
  if (s.itemflg == 1) {
    s.itemno = s.itemno.real() + 1;
    bonus += s.itema.real() * 10;
  }
  if (s.itemno > 30) {  // the item expires on its 31st counted roll
    s.itemno = 0;
    s.itemflg = 0;
    s.itema = 5;
  }
  // The bonus is added whole or not at all.
  if (r + bonus < s.imanorank) r += bonus;
  observer.rollBoosted(n, r);
  int kind = kindforroll(s, r);
  if (kind == 0) return;
  s.k[n] = kind;
  MainViews& v = g.mainViews();
  v.mk[n]->setPose(kind);
  v.hito[n]->setPose(kind);
  observer.sprouted(n, kind);
}

void witherHit(Game& g, int n) {
  GameState& s = g.s;
  s.k[n] = 3;
  MainViews& v = g.mainViews();
  v.mk[n]->setPose(3);
  v.hito[n]->setPose(3);
}

}  // namespace sprout
