// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The main screen's per-frame harvest sweep and the clear check.
#include <algorithm>

#include "screens/main/main_screen.h"
#include "simulation/catch_up.h"
#include "state/tables.h"

namespace sprout {

void MainScreen::sweepFrame() {
  MainViews& v = display_.views();
  v.score->setText(s_.point.text());
  CatchUpReport report;
  if (catchUpIfPending(growth_, &report)) {
    // The guide's cards come first: a card over the welcome-back card would hide it half.
    if (s_.backFromAway && !guide_.shown()) welcome_.offer(report);
    s_.backFromAway = false;
    v.loadingOverlay->show();  // the overlay shows in the frame the catch-up runs
    return;
  }
  syncViews();
  // A card of the guide or the hint takes the garden too: a sweep held since before it showed
  // pulls nothing under it.
  if (guide_.shown()) {
    checkClear();
    return;
  }
  double px = rt_.pointerX(), py = rt_.pointerY();  // one reading for the whole sweep
  for (int n = 1; n <= Progress::kPlots; ++n) {
    if (s_.sweep != Sweep::Held || s_.plots[n] == 0) continue;
    if (!v.plots[n]->stageBox().contains(px, py)) continue;
    Value kind = s_.plots[n];
    sound_.playPullVoice();
    for (int j = 1; j <= Progress::kKinds; ++j) {
      if (kind == j) {
        // What the score gains, as the cap at the end of the frame will leave it.
        double before = std::min(s_.point.real(), tables::kScoreCap);
        s_.addPulledPoints(tables::kPoints[j]);
        feedback_.pointsAdded(v, n, std::min(s_.point.real(), tables::kScoreCap) - before);
        Value& found = s_.foundKinds[static_cast<std::size_t>(j)];
        if (found != 1) feedback_.newKind(j);
        found = 1;
      }
    }
    v.harvestKinds[n]->setPose(kind);
    s_.plots[n] = 0;
    v.harvests[n]->play(2);
  }
  if (s_.point > tables::kScoreCap) s_.point = tables::kScoreCap;
  feedback_.showRibbons(v);
  feedback_.showBook(v, s_.foundKinds[1] == 1);
  checkClear();
}

void MainScreen::checkClear() {
  double found = 0;
  for (int j = 1; j <= Progress::kKinds; ++j)
    found += s_.foundKinds[static_cast<std::size_t>(j)].real();
  if (found == Progress::kKinds && s_.cleared == 0) {
    rt_.gotoAndPlay("gameclear");
    unbindLoops();
    save_.saveData();
  }
}

}  // namespace sprout
