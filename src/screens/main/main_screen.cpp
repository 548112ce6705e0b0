// Arrival at the main screen, kinokoset, duration buttons, the ways out, mouse tracking and the
// timer.
#include "screens/main/main_screen.h"

#include <string>

#include "persistence/lifecycle.h"
#include "simulation/live_tick.h"
#include "simulation/odds.h"
#include "state/tables.h"

namespace sprout {

namespace {
// The keys 1 to 5 choose the five durations, as their buttons do.
constexpr rt::Key kDurationKeys[5] = {rt::Key::Digit1, rt::Key::Digit2, rt::Key::Digit3,
                                      rt::Key::Digit4, rt::Key::Digit5};
}  // namespace

MainScreen::MainScreen(rt::Runtime& runtime, GameState& state, SoundBank& sound, SaveFile& save)
    : rt_(runtime),
      s_(state),
      sound_(sound),
      save_(save),
      display_(runtime),
      growth_{state, state, runtime.randomSource(), runtime.clock(), runtime.log(), display_},
      welcome_(runtime) {}

void MainScreen::arrive() {
  rt_.stop();
  ticksSinceArrival_ = 0;
  s_.haneiflg = 0;  // a read that completed while another screen showed is dropped
  save_.readData();
  restoreRunOdds(growth_);  // before the split can mark a run of an earlier start as over
  elapsedSplit(s_, rt_.now(), rt_.log());
  kakuritu(growth_);
  // The first arrival after a start replays the time the game was closed; a later one, the
  // time another screen showed.
  s_.backFromAway = !arrivedBefore_;
  arrivedBefore_ = true;
  welcome_.hide();
  // The views as the state has them from the first picture on, not the art's until the first
  // frame's sync.
  kinokoset();
  // The time bar as the coming second will show it, not the art's full bar until then.
  double width;
  if (timeBarWidth(s_, rt_.now(), width)) display_.showTimeBar(width);
  rt_.bindClick("bt_enterue1", "enterue1", [this] { enterue1(); });
  rt_.bindClick("bt_enterue3", "enterue3", [this] { enterue3(); });
  rt_.bindClick("bt_enterue4", "enterue4", [this] { enterue4(); });
  for (int n = 1; n <= 5; ++n) {
    std::string i = std::to_string(n);
    rt_.bindClick("bt_entersita" + i, "entersita" + i, [this, n] { entersita(n); });
    rt_.bindKey(kDurationKeys[n - 1], "main", "entersita" + i,
                [this, i] { rt_.clickButton("bt_entersita" + i); });
  }
  rt_.bind(rt::Event::StageDown, "onStageDown", [this] { onStageDown(); });
  rt_.bind(rt::Event::StageDown, "welcomeDismiss", [this] {
    if (welcome_.shown()) welcome_.hide();
  });
  rt_.startTimer(1000);
  rt_.bind(rt::Event::Timer, "onTimer", [this] { onTimer(); });
  // Reacts to what changed: the score, a completed read, the state shown on the plots, the held
  // pointer's sweep (the runtime runs every frame while the button is held), the clear.
  rt_.bindReactive("stepRotation", [this] { stepRotation(); });
}

void MainScreen::kinokoset() { showState(display_.views()); }

void MainScreen::lookAhead(const rt::Runtime::ViewFinder& view) {
  WelcomeCard::hideOn(view);
  MainViews v;
  v.lookUp(view);
  showState(v);
  // As the arrival's odds light the lamp and its first look sets the time bar.
  if (int run = runOf(s_.timeset)) showLamps(v, run);
  double width;
  if (timeBarWidth(s_, rt_.now(), width)) v.timbar->setWidth(width);
}

void MainScreen::showState(MainViews& v) const {
  for (int n = 1; n <= Progress::kPlots; ++n) v.mk[n]->setPose(s_.k[n] != 0 ? s_.k[n].real() : 31);
  v.hisyo->setPose(s_.senzokuhisyo);
  v.kyoukanmc->setPose(s_.kyoukan);
  v.situtyoumc->setPose(s_.situtyou);
  v.sisetumc->setPose(s_.sisetu);
  if (s_.itema == 0 || s_.itemflg == 0)
    v.itemmc->setPose(5);
  else
    v.itemmc->setPose(s_.itema);
  if (s_.seito[1] == 1) v.meibo->setPose(2);
}

void MainScreen::entersita(int n) {
  display_.showDurationLamps(n);
  s_.timeset = n;
  s_.hun = rt_.now() + 60000 * tables::kDurations[n];
  kakuritu(growth_);
  sound_.click(true);
}

void MainScreen::onTimer() {
  if (!liveTickDue(s_)) return;
  liveSecond();
  // Every minute of growing is saved as a background switch would save it, so a crash or a
  // power cut loses at most that minute.
  if (++ticksSinceArrival_ % kAutosaveTicks == 0) save_.saveData();
}

void MainScreen::liveSecond() {
  jikanset(growth_);
  if (s_.gamenflg == 2) commitCouncil();
  display_.views().loadmc->hide();
  rt_.log("ロード完了");
}

void MainScreen::commitCouncil() {
  rt_.log("変更があった");
  s_.commitStagedCopy();
  kinokoset();
  kakuritu(growth_);
}

void MainScreen::unbindLoops() {
  rt_.unbind(rt::Event::Timer, "onTimer");
  rt_.unbind(rt::Event::Frame, "stepRotation");
}

void MainScreen::leaveFor(const char* label) {
  rt_.gotoAndStop(label);
  unbindLoops();
  save_.saveData();
  sound_.click(true);
}

void MainScreen::enterue1() {
  // Back in the council before the last visit's commit: that visit's purchases come first.
  if (s_.gamenflg == 2) commitCouncil();
  s_.takeStagedCopy();
  leaveFor("seitokai1");
}

void MainScreen::enterue3() {
  if (s_.seito[1] != 1) return;
  leaveFor("zukan");
}

void MainScreen::enterue4() { leaveFor("help"); }

void MainScreen::onStageDown() {
  rt_.unbind(rt::Event::StageDown, "onStageDown");
  rt_.bind(rt::Event::StageUp, "onStageUp", [this] { onStageUp(); });
  s_.mousedownflg = 1;
}

void MainScreen::onStageUp() {
  rt_.unbind(rt::Event::StageUp, "onStageUp");
  rt_.bind(rt::Event::StageDown, "onStageDown", [this] { onStageDown(); });
  s_.mousedownflg = 0;
}

}  // namespace sprout
