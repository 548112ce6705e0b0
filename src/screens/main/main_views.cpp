// Lookup of the main screen's views, and the growth rules' outlet on them.
#include "screens/main/main_views.h"

#include <string>

namespace sprout {

void MainViews::refresh(rt::Runtime& runtime) {
  if (generation_ == runtime.sceneGeneration() && timbar) return;
  generation_ = runtime.sceneGeneration();
  for (int n = 1; n <= 27; ++n) {
    std::string i = std::to_string(n);
    mk[n] = &runtime.view("mk" + i);
    zen[n] = &runtime.view("zen" + i);
    hito[n] = &runtime.view("zen" + i + ".hito");
  }
  const char* indicators[6] = {"", "min15", "min30", "hr1", "hr3", "hr8"};
  for (int n = 1; n <= 5; ++n) indicator[n] = &runtime.view(indicators[n]);
  timbar = &runtime.view("timkaku.timbar");
  loadmc = &runtime.view("loadmc");
  text_field = &runtime.view("text_field");
  hisyo = &runtime.view("hisyo");
  kyoukanmc = &runtime.view("kyoukanmc");
  sisetumc = &runtime.view("sisetumc");
  situtyoumc = &runtime.view("situtyoumc");
  itemmc = &runtime.view("itemmc");
  meibo = &runtime.view("meibo");
}

}  // namespace sprout

namespace sprout {

void MainDisplay::showPlot(int plot, int kind) {
  MainViews& v = views();
  v.mk[plot]->setPose(kind);
  v.hito[plot]->setPose(kind);
}

void MainDisplay::showTimeBar(double width) { views().timbar->setWidth(width); }

void MainDisplay::showDurationLamps(int lit) {
  MainViews& v = views();
  for (int n = 1; n <= 5; ++n) v.indicator[n]->setPose(n == lit ? 2 : 1);
}

}  // namespace sprout
