// The catch-up trigger, hutuuloop and ijouloop.
#include "simulation/catch_up.h"

#include "simulation/plot_rules.h"

namespace sprout {

namespace {

// The catch-up's debug lines: every kind roll as drawn, and the kind of every plot that sprouts.
class CatchUpLines : public SproutObserver {
 public:
  explicit CatchUpLines(Growth& g) : g_(g) {}
  void rollDrawn(int, double roll) override { g_.log("きのこ種類", Value(roll)); }
  void sprouted(int, double kind) override { g_.log("きのこ発生", Value(kind)); }

 private:
  Growth& g_;
};

}  // namespace

bool catchUpIfPending(Growth& g) {
  Session& run = g.run;
  if (run.haneiflg != 1) return false;
  hutuuloop(g, run.loop1);
  ijouloop(g, run.loop2);
  run.haneiflg = 0;
  g.log("読み込み中");
  return true;
}

void hutuuloop(Growth& g, double seconds) {
  Progress& p = g.p;
  CatchUpLines lines(g);
  // A count from 1 while at most the seconds: NaN and anything below 1 make no iteration.
  for (double i = 1; i <= seconds; ++i) {
    g.log("ループ１", Value(i));
    for (int n = 1; n <= Progress::kPlots; ++n) sproutplot(g, n, lines);
    if (g.log.on()) g.log(numberText(i));
    bool full = true;
    for (int n = 1; n <= Progress::kPlots && full; ++n) full = p.k[n] > 0;
    if (full) {
      g.log("全部生えた");
      break;
    }
  }
}

void ijouloop(Growth& g, double seconds) {
  Progress& p = g.p;
  bool replayed = false;
  for (double i = 1; i <= seconds; ++i) {
    g.log("ループ２", Value(i));
    // Each plot's rule settles that plot, so the plots left empty or withered are counted as
    // the pass goes.
    int done = 0;
    for (int n = 1; n <= Progress::kPlots; ++n) {
      witherplot(g, n);
      double k = p.k[n];
      done += (k == 0 || k == 3) ? 1 : 0;
    }
    replayed = true;
    g.log("タイムオーバー2");
    if (done == Progress::kPlots) {
      g.log("全部枯れた");
      break;
    }
  }
  // Every withering second shows the run as over; showing it once after them is the same.
  if (replayed) {
    g.display.showTimeBar(0);
    g.display.showDurationLamps(0);
  }
}

}  // namespace sprout
