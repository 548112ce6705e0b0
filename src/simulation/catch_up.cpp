// The catch-up trigger, hutuuloop and ijouloop.
#include "simulation/catch_up.h"

#include "app/game.h"
#include "simulation/plot_rules.h"

namespace sprout {

namespace {

// The catch-up's debug lines: every kind roll as drawn, and the kind of every plot that sprouts.
class CatchUpLines : public SproutObserver {
 public:
  explicit CatchUpLines(Game& g) : g_(g) {}
  void rollDrawn(int, double roll) override { g_.log("きのこ種類", roll); }
  void sprouted(int, double kind) override { g_.log("きのこ発生", kind); }

 private:
  Game& g_;
};

}  // namespace

bool catchUpIfPending(Game& g) {
  GameState& s = g.s;
  if (s.haneiflg != 1) return false;
  g.mainViews().loadmc->show();
  hutuuloop(g, s.loop1);
  ijouloop(g, s.loop2);
  s.haneiflg = 0;
  g.log("読み込み中");
  return true;
}

void hutuuloop(Game& g, double seconds) {
  GameState& s = g.s;
  CatchUpLines lines(g);
  // A count from 1 while at most the seconds: NaN and anything below 1 make no iteration.
  for (double i = 1; i <= seconds; ++i) {
    g.log("ループ１", i);
    for (int n = 1; n <= GameState::kPlots; ++n) sproutplot(g, n, lines);
    if (g.rt.logging()) g.log(numberText(i));
    bool full = true;
    for (int n = 1; n <= GameState::kPlots && full; ++n) full = s.k[n] > 0;
    if (full) {
      g.log("全部生えた");
      break;
    }
  }
}

void ijouloop(Game& g, double seconds) {
  GameState& s = g.s;
  MainViews& v = g.mainViews();
  for (double i = 1; i <= seconds; ++i) {
    g.log("ループ２", i);
    // Each plot's rule settles that plot, so the plots left empty or withered are counted as
    // the pass goes.
    int done = 0;
    for (int n = 1; n <= GameState::kPlots; ++n) {
      witherplot(g, n);
      double k = s.k[n];
      done += (k == 0 || k == 3) ? 1 : 0;
    }
    v.timbar->setWidth(0);
    for (int n = 1; n <= 5; ++n) v.indicator[n]->setPose(1);
    g.log("タイムオーバー2");
    if (done == GameState::kPlots) {
      g.log("全部枯れた");
      break;
    }
  }
}

}  // namespace sprout
