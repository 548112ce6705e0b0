// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Arrival at the main screen, the views' sync, duration buttons, the ways out, mouse tracking and
// the timer.
#include "screens/main/main_screen.h"

#include <string>

#include "persistence/lifecycle.h"
#include "runtime/words.h"
#include "screens/main/run_time.h"
#include "simulation/live_tick.h"
#include "simulation/odds.h"
#include "simulation/plot_rules.h"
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
      welcome_(runtime),
      feedback_(runtime),
      guide_(runtime, sound) {}

void MainScreen::arrive() {
  rt_.stop();
  ticksSinceArrival_ = 0;
  // A read that completed while another screen showed is dropped: the one below replays it all.
  s_.completedRead = CompletedRead::None;
  save_.readData();
  restoreRunOdds(growth_);  // before the split can mark a run of an earlier start as over
  elapsedSplit(s_, rt_.now(), rt_.log());
  setGrowthOdds(growth_);
  // The first arrival after a start replays the time the game was closed; a later one, the
  // time another screen showed.
  s_.backFromAway = !arrivedBefore_;
  bool firstArrival = !arrivedBefore_;
  arrivedBefore_ = true;
  welcome_.hide();
  feedback_.arrive();
  runWasAhead_ = s_.runDeadline - rt_.now() > 0;
  guide_.bind();
  if (firstArrival && save_.startedWithoutSave()) guide_.offer();
  rt_.bindClick("bt_enterue1", "toCouncil", [this] { toCouncil(); });
  rt_.bindClick("bt_enterue3", "toBook", [this] { toBook(); });
  rt_.bindClick("bt_enterue4", "toHelp", [this] { toHelp(); });
  for (int n = 1; n <= 5; ++n) {
    std::string i = std::to_string(n);
    rt_.bindClick("bt_entersita" + i, "chooseRun" + i, [this, n] { chooseRun(n); });
    rt_.bindKey(kDurationKeys[n - 1], "main", "chooseRun" + i,
                [this, i] { rt_.clickButton("bt_entersita" + i); });
  }
  // The sweep is held from a press on the stage to its release, on every screen from the first
  // arrival on (binding again does nothing).
  rt_.bind(rt::Event::StageDown, "sweepPress", [this] { s_.sweep = Sweep::Held; });
  rt_.bind(rt::Event::StageUp, "sweepRelease", [this] { s_.sweep = Sweep::Idle; });
  rt_.bind(rt::Event::StageDown, "welcomeDismiss", [this] {
    if (welcome_.shown()) welcome_.hide();
  });
  rt_.startTimer(1000);
  rt_.bind(rt::Event::Timer, "onTimer", [this] { onTimer(); });
  // Reacts to what changed: the score, a completed read, the state shown on the plots, the held
  // pointer's sweep (the runtime runs every frame while the button is held), the clear.
  rt_.bindReactive("sweepFrame", [this] { sweepFrame(); });
}

void MainScreen::syncViews() { showState(display_.views()); }

void MainScreen::showLook(const rt::Runtime::ViewFinder& view) {
  WelcomeCard::hideOn(view);
  MainViews v;
  v.lookUp(view);
  // The views as the state has them from the first picture on, not the art's until the first
  // frame's sync.
  showState(v);
  // The lamp of the run in force, as the odds light it.
  if (int run = runOf(s_.runDuration)) showLamps(v, run);
  // The time bar as the coming second will show it, not the art's full bar until then.
  double width;
  if (timeBarWidth(s_, rt_.now(), width)) v.timeBar->setWidth(width);
  showRunTime(v);
}

void MainScreen::showRunTime(MainViews& v) {
  double left = s_.runDeadline.real() - rt_.now();  // NaN while no run was ever chosen
  v.timeLeft->setText(runTimeText(left, rt_.art()));
  int lit = left > 0 ? runOf(s_.runDuration) : 0;
  for (int n = 1; n <= 5; ++n) v.runGlow[n]->setPose(n == lit ? 2 : 1);
}

void MainScreen::showState(MainViews& v) const {
  for (int n = 1; n <= Progress::kPlots; ++n)
    v.plots[n]->setPose(s_.plots[n] != 0 ? s_.plots[n].real() : kEmptyPlotPose);
  v.secretary->setPose(s_.secretary);
  v.instructor->setPose(s_.instructor);
  v.roomChief->setPose(s_.roomChief);
  v.facility->setPose(s_.facility);
  if (s_.item == 0 || s_.itemInForce == 0)
    v.item->setPose(5);
  else
    v.item->setPose(s_.item);
  // The boosted sprouts the item in force has left (the card shows them on its item poses).
  long long left = s_.item == 0 || s_.itemInForce == 0 ? 0 : itemRollsLeft(s_.itemUses);
  v.itemLeft->setText(
      left == 0   ? ""
      : left == 1 ? rt_.word("item_left_one")
                  : rt::fillWords(rt_.word("item_left"), {{"left", rt::withThousands(left)}}));
  if (s_.foundKinds[1] == 1) v.roster->setPose(2);
  feedback_.showBook(v, s_.foundKinds[1] == 1);
}

void MainScreen::chooseRun(int n) {
  display_.showDurationLamps(n);
  s_.runDuration = n;
  s_.runDeadline = rt_.now() + 60000 * tables::kDurations[n];
  setGrowthOdds(growth_);
  runWasAhead_ = true;
  showRunTime(display_.views());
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
  liveTick(growth_);
  showRunTime(display_.views());
  // The first run that ends while the game is open brings the hint about longer runs.
  bool ahead = s_.runDeadline - rt_.now() > 0;
  if (runWasAhead_ && !ahead) guide_.offerHint();
  runWasAhead_ = ahead;
  commitCouncilIfDue();
  display_.views().loadingOverlay->hide();
  rt_.log("ロード完了");
}

void MainScreen::commitCouncilIfDue() {
  if (s_.councilCommit != CouncilCommit::Due) return;
  rt_.log("変更があった");
  s_.commitStagedCopy();
  syncViews();
  setGrowthOdds(growth_);
}

void MainScreen::unbindLoops() {
  rt_.unbind(rt::Event::Timer, "onTimer");
  rt_.unbind(rt::Event::Frame, "sweepFrame");
}

void MainScreen::leaveFor(const char* label) {
  rt_.gotoAndStop(label);
  unbindLoops();
  save_.saveData();
  sound_.click(true);
}

void MainScreen::toCouncil() {
  // Back in the council before the last visit's commit: that visit's purchases come first.
  commitCouncilIfDue();
  s_.takeStagedCopy();
  leaveFor(kToCouncil);
}

void MainScreen::toBook() {
  if (s_.foundKinds[1] != 1) return;
  feedback_.bookOpened();
  leaveFor(kToBook);
}

void MainScreen::toHelp() { leaveFor(kToHelp); }

}  // namespace sprout
