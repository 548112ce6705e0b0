// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Lookup of the main screen's views, and the growth rules' outlet on them.
#include "screens/main/main_views.h"

#include <string>

namespace sprout {

// Cheap to call on each access, as MainDisplay::views() does: while the scene generation is
// unchanged, the pointers of the last lookup stay in use.
void MainViews::refresh(rt::Runtime& runtime) {
  // The timeBar test forces the first lookup even if the runtime's generation equals the initial
  // 0.
  if (generation_ == runtime.sceneGeneration() && timeBar) return;
  generation_ = runtime.sceneGeneration();
  lookUp(runtime.stageViews());
}

// Keeps the addresses of the views the finder returns, so they must not be used once those views
// are gone. Slot 0 of the arrays stays null, as plots and buttons count from 1.
void MainViews::lookUp(const rt::Runtime::ViewFinder& view) {
  for (int n = 1; n <= tables::kPlots; ++n) {
    std::string i = std::to_string(n);
    plots[n] = &view("mk" + i);
    harvests[n] = &view("zen" + i);
    harvestKinds[n] = &view("zen" + i + ".hito");
    gains[n] = &view("plus" + i);
    gainAmounts[n] = &view("plus" + i + ".rise.amount");
  }
  // Slot 0 is a filler the loop skips, so n = 3 gives hr1.
  const char* indicators[6] = {"", "min15", "min30", "hr1", "hr3", "hr8"};
  for (int n = 1; n <= 5; ++n) {
    indicator[n] = &view(indicators[n]);
    runGlow[n] = &view("runglow" + std::to_string(n));
  }
  timeLeft = &view("timeleft");
  timeBar = &view("timkaku.timbar");
  loadingOverlay = &view("loadmc");
  score = &view("text_field");
  secretary = &view("hisyo");
  instructor = &view("kyoukanmc");
  facility = &view("sisetumc");
  roomChief = &view("situtyoumc");
  item = &view("itemmc");
  itemLeft = &view("itemmc.left");
  roster = &view("meibo");
  bookButton = &view("bt_enterue3");
  bookLock = &view("booklock");
  bookGlow = &view("bookglow");
  ribbon = &view("newstudent");
  ribbonKind = &view("newstudent.banner");
}

}  // namespace sprout

namespace sprout {

void MainDisplay::showPlot(int plot, int kind) {
  MainViews& v = views();
  v.plots[plot]->setPose(kind);
  v.harvestKinds[plot]->setPose(kind);
}

void MainDisplay::showTimeBar(double width) { views().timeBar->setWidth(width); }

// Poses all five lamps each time, so the one lit before goes out; lit = 0 matches none and darkens
// them all.
void showLamps(MainViews& v, int lit) {
  for (int n = 1; n <= 5; ++n) v.indicator[n]->setPose(n == lit ? 2 : 1);
}

void MainDisplay::showDurationLamps(int lit) { showLamps(views(), lit); }

}  // namespace sprout
