// Lookup of the main screen's views, and the growth rules' outlet on them.
#include "screens/main/main_views.h"

#include <string>

namespace sprout {

void MainViews::refresh(rt::Runtime& runtime) {
  // The null test forces the first lookup even if the runtime's generation equals the initial 0.
  // Otherwise the pointers are reused until the generation changes.
  if (generation_ == runtime.sceneGeneration() && timbar) return;
  generation_ = runtime.sceneGeneration();
  lookUp(runtime.stageViews());
}

// Leaves generation_ alone, so filling a separate MainViews from views drawn ahead does not mark
// it current for the stage. Slot 0 of the arrays stays null; plots and lamps count from 1.
void MainViews::lookUp(const rt::Runtime::ViewFinder& view) {
  for (int n = 1; n <= 27; ++n) {
    std::string i = std::to_string(n);
    mk[n] = &view("mk" + i);
    zen[n] = &view("zen" + i);
    hito[n] = &view("zen" + i + ".hito");
  }
  const char* indicators[6] = {"", "min15", "min30", "hr1", "hr3", "hr8"};
  for (int n = 1; n <= 5; ++n) indicator[n] = &view(indicators[n]);
  timbar = &view("timkaku.timbar");
  loadmc = &view("loadmc");
  text_field = &view("text_field");
  hisyo = &view("hisyo");
  kyoukanmc = &view("kyoukanmc");
  sisetumc = &view("sisetumc");
  situtyoumc = &view("situtyoumc");
  itemmc = &view("itemmc");
  meibo = &view("meibo");
}

}  // namespace sprout

namespace sprout {

void MainDisplay::showPlot(int plot, int kind) {
  MainViews& v = views();
  v.mk[plot]->setPose(kind);
  v.hito[plot]->setPose(kind);
}

void MainDisplay::showTimeBar(double width) { views().timbar->setWidth(width); }

void showLamps(MainViews& v, int lit) {
  // Every lamp is set, so the previous one goes out: lit 3 gives poses 1, 1, 2, 1, 1.
  for (int n = 1; n <= 5; ++n) v.indicator[n]->setPose(n == lit ? 2 : 1);
}

void MainDisplay::showDurationLamps(int lit) { showLamps(views(), lit); }

}  // namespace sprout
