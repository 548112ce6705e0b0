// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The sprout rule's kind roll and boost, and the mapping of a roll to a kind.
#include "simulation/plot_rules.h"

#include <cmath>

#include "state/tables.h"

namespace sprout {

int kindForRoll(double roll) {
  if (roll <= tables::kBands[1]) return 1;
  for (int j = 2; j <= tables::kKinds; ++j)
    if (roll <= tables::kBands[j]) return j;
  return 0;
}

long long itemRollsLeft(const Value& uses) {
  double u = uses.real();
  if (!std::isfinite(u)) return 0;
  // The roll k from now counts the item to u + k; it is the last when u + k goes above 30.
  double left = std::floor(kItemRolls - 1 - u) + 1;
  if (left < 1) return 1;
  return left > 1e15 ? 1000000000000000LL : static_cast<long long>(left);
}

int highestKindBelow(double cap) {
  int top = 0;
  for (int kind = 1; kind <= tables::kKinds; ++kind) {
    double lowest = kind == 1 ? 0 : tables::kBands[kind - 1] + 1;
    if (lowest < cap) top = kind;
  }
  return top;
}

void sproutKind(Growth& g, int n, SproutObserver& observer, double r) {
  Progress& p = g.p;
  observer.rollDrawn(n, r);
  double bonus = staffRollBonus(p.roomChief, p.secretary);
  if (p.itemInForce == 1) {
    p.itemUses = p.itemUses.real() + 1;
    bonus += itemRollBonus(p.item);
  }
  if (p.itemUses > kItemRolls - 1) {  // the item expires on its 31st counted roll
    p.itemUses = 0;
    p.itemInForce = 0;
    p.item = 5;
  }
  // The bonus is added whole or not at all.
  if (r + bonus < p.rank) r += bonus;
  observer.rollBoosted(n, r);
  int kind = kindForRoll(r);
  if (kind == 0) return;
  p.plots[n] = kind;
  g.display.showPlot(n, kind);
  observer.sprouted(n, kind);
}

void sproutPlot(Growth& g, int n, SproutObserver& observer) {
  sproutWith(g, n, observer, [&g] { return g.random.uniform(); });
}

void witherHit(Growth& g, int n) {
  g.p.plots[n] = 3;
  g.display.showPlot(n, 3);
}

}  // namespace sprout
