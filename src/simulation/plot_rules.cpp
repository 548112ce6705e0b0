// sproutplot, witherplot and kindforroll.
#include "simulation/plot_rules.h"

#include <cmath>

#include "state/tables.h"

namespace sprout {

double drawAgainst(Growth& g, double n) { return std::floor(g.random.uniform() * n); }

// Takes the first band whose bound is not below the roll, so a roll equal to a bound gets that
// band's kind.
int kindforroll(double roll) {
  if (roll <= tables::kBands[1]) return 1;
  for (int j = 2; j <= tables::kKinds; ++j)
    if (roll <= tables::kBands[j]) return j;
  return 0;
}

void sproutplot(Growth& g, int n, SproutObserver& observer) {
  Progress& p = g.p;
  // Drawn before the plot is looked at, so an occupied plot uses up a random number too.
  bool sprout = oddsHit(g, g.run.hasseikakuritu);
  observer.sproutDrawn(n);
  if (!sprout || p.k[n] != 0) return;
  double r = drawAgainst(g, p.imanorank);
  observer.rollDrawn(n, r);
  double bonus = (p.situtyou.real() + p.senzokuhisyo.real()) * 2;
  if (p.itemflg == 1) {
    p.itemno = p.itemno.real() + 1;
    // Added before the expiry check below, so the 31st roll still gets it: 50 for itema 5.
    bonus += p.itema.real() * 10;
  }
  if (p.itemno > 30) {  // the item expires on its 31st counted roll
    p.itemno = 0;
    p.itemflg = 0;
    p.itema = 5;
  }
  // The bonus is added whole or not at all.
  if (r + bonus < p.imanorank) r += bonus;
  observer.rollBoosted(n, r);
  int kind = kindforroll(r);
  // The plot stays empty, though the roll has already counted against the item.
  if (kind == 0) return;
  p.k[n] = kind;
  g.display.showPlot(n, kind);
  observer.sprouted(n, kind);
}

void witherHit(Growth& g, int n) {
  g.p.k[n] = 3;
  g.display.showPlot(n, 3);
}

}  // namespace sprout
