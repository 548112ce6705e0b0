// onTimer and jikanset.
#include "simulation/live_tick.h"

#include "app/game.h"
#include "screens/council/staged_copy.h"
#include "simulation/plot_rules.h"

namespace sprout {

namespace {

// The live tick's debug lines: the rank after plot 1's sprout draw, and the kind roll (plot 1
// logs it after the bonus, the others as drawn).
class LiveTickLines : public SproutObserver {
 public:
  explicit LiveTickLines(Game& g) : g_(g) {}
  void sproutDrawn(int plot) override {
    if (plot == 1) g_.log("今のランク", g_.s.imanorank);
  }
  void rollDrawn(int plot, double roll) override {
    if (plot != 1) g_.log("きのこ種類", roll);
  }
  void rollBoosted(int plot, double roll) override {
    if (plot == 1) g_.log("きのこ種類", roll);
  }

 private:
  Game& g_;
};

}  // namespace

void onTimer(Game& g) {
  GameState& s = g.s;
  if (s.haneiflg != 0 || s.kaitenflg != 0) return;
  jikanset(g);
  if (s.gamenflg == 2) commitStagedCopy(g);
  g.mainViews().loadmc->hide();
  g.log("ロード完了");
}

void jikanset(Game& g) {
  GameState& s = g.s;
  MainViews& v = g.mainViews();
  g.log("jikanset");
  double remaining = s.hun - g.rt.now();
  if (remaining > 0) {
    for (int n = 1; n <= 5; ++n) {
      if (s.timeset == n) {
        double minutes = s.kanryoujikoku[static_cast<std::size_t>(n)];
        v.timbar->setWidth(100 / (60000 * minutes) * remaining);
      }
    }
    LiveTickLines lines(g);
    for (int n = 1; n <= GameState::kPlots; ++n) sproutplot(g, n, lines);
  } else {
    for (int n = 1; n <= GameState::kPlots; ++n) witherplot(g, n);
    for (int n = 1; n <= 5; ++n) v.indicator[n]->setPose(1);
    v.timbar->setWidth(0);
    g.log("タイムオーバー");
  }
}

}  // namespace sprout
