// Arrival at the main screen, kinokoset, duration buttons, book/help buttons, mouse tracking.
#include "screens/main/main_screen.h"

#include <string>

#include "app/game.h"
#include "persistence/lifecycle.h"
#include "screens/council/council_hub.h"
#include "screens/main/harvest.h"
#include "simulation/live_tick.h"
#include "simulation/odds.h"

namespace sprout {

void arriveMain(Game& g) {
  GameState& s = g.s;
  rt::Runtime& rt = g.rt;
  rt.stop();
  s.haneiflg = 0;  // a read that completed while another screen showed is dropped
  g.save.readData();
  elapsedSplit(g);
  kakuritu(g);
  rt.bindClick("bt_enterue1", "enterue1", [&g] { enterue1(g); });
  rt.bindClick("bt_enterue3", "enterue3", [&g] { enterue3(g); });
  rt.bindClick("bt_enterue4", "enterue4", [&g] { enterue4(g); });
  for (int n = 1; n <= 5; ++n) {
    std::string i = std::to_string(n);
    rt.bindClick("bt_entersita" + i, "entersita" + i, [&g, n] { entersita(g, n); });
  }
  rt.bind(rt::Event::StageDown, "onStageDown", [&g] { onStageDown(g); });
  rt.startTimer(1000);
  rt.bind(rt::Event::Timer, "onTimer", [&g] { onTimer(g); });
  rt.bind(rt::Event::Frame, "stepRotation", [&g] { stepRotation(g); });
}

void kinokoset(Game& g) {
  GameState& s = g.s;
  MainViews& v = g.mainViews();
  for (int n = 1; n <= GameState::kPlots; ++n) v.mk[n]->setPose(s.k[n] != 0 ? s.k[n].real() : 31);
  v.hisyo->setPose(s.senzokuhisyo);
  v.kyoukanmc->setPose(s.kyoukan);
  v.situtyoumc->setPose(s.situtyou);
  v.sisetumc->setPose(s.sisetu);
  if (s.itema == 0 || s.itemflg == 0)
    v.itemmc->setPose(5);
  else
    v.itemmc->setPose(s.itema);
  if (s.seito[1] == 1) v.meibo->setPose(2);
}

void entersita(Game& g, int n) {
  GameState& s = g.s;
  MainViews& v = g.mainViews();
  for (int i = 1; i <= 5; ++i) v.indicator[i]->setPose(i == n ? 2 : 1);
  s.timeset = n;
  s.hun = g.rt.now() + 60000 * s.kanryoujikoku[static_cast<std::size_t>(n)].real();
  kakuritu(g);
  g.sound.click(true);
}

void unbindMainLoops(Game& g) {
  g.rt.unbind(rt::Event::Timer, "onTimer");
  g.rt.unbind(rt::Event::Frame, "stepRotation");
}

namespace {

void leaveFor(Game& g, const char* label) {
  g.rt.gotoAndStop(label);
  unbindMainLoops(g);
  g.save.saveData();
  g.sound.click(true);
}

}  // namespace

void enterue3(Game& g) {
  if (g.s.seito[1] != 1) return;
  leaveFor(g, "zukan");
}

void enterue4(Game& g) { leaveFor(g, "help"); }

void onStageDown(Game& g) {
  g.rt.unbind(rt::Event::StageDown, "onStageDown");
  g.rt.bind(rt::Event::StageUp, "onStageUp", [&g] { onStageUp(g); });
  g.s.mousedownflg = 1;
}

void onStageUp(Game& g) {
  g.rt.unbind(rt::Event::StageUp, "onStageUp");
  g.rt.bind(rt::Event::StageDown, "onStageDown", [&g] { onStageDown(g); });
  g.s.mousedownflg = 0;
}

}  // namespace sprout
