// The main screen's per-frame harvest sweep and the clear check.
#include "screens/main/main_screen.h"
#include "simulation/catch_up.h"
#include "state/tables.h"

namespace sprout {

void MainScreen::stepRotation() {
  MainViews& v = display_.views();
  v.text_field->setText(s_.point.text());
  CatchUpReport report;
  if (catchUpIfPending(growth_, &report)) {
    if (s_.backFromAway) welcome_.offer(report);
    s_.backFromAway = false;
    v.loadmc->show();  // the overlay shows in the frame the catch-up runs
    return;
  }
  kinokoset();
  double px = rt_.pointerX(), py = rt_.pointerY();  // one reading for the whole sweep
  for (int n = 1; n <= Progress::kPlots; ++n) {
    if (s_.mousedownflg != 1 || s_.k[n] == 0) continue;
    if (!v.mk[n]->stageBox().contains(px, py)) continue;
    Value kind = s_.k[n];
    sound_.arara();
    for (int j = 1; j <= Progress::kKinds; ++j) {
      if (kind == j) {
        s_.addPulledPoints(tables::kPoints[j]);
        s_.seito[static_cast<std::size_t>(j)] = 1;
      }
    }
    v.hito[n]->setPose(kind);
    s_.k[n] = 0;
    v.zen[n]->play(2);
  }
  if (s_.point > tables::kScoreCap) s_.point = tables::kScoreCap;
  kuria();
}

void MainScreen::kuria() {
  double found = 0;
  for (int j = 1; j <= Progress::kKinds; ++j) found += s_.seito[static_cast<std::size_t>(j)].real();
  if (found == 30 && s_.kuriaflg == 0) {
    rt_.gotoAndPlay("gameclear");
    unbindLoops();
    save_.saveData();
  }
}

}  // namespace sprout
