// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The main screen: its arrival, the plot-view sync, the duration buttons, the ways out to the
// council, the book and the help, the tracking of the mouse button, the once-a-second tick and
// the per-frame harvest sweep with the clear check.
#pragma once

#include <string>
#include <vector>

#include "audio/sound_bank.h"
#include "persistence/save_file.h"
#include "runtime/runtime.h"
#include "screens/main/guide.h"
#include "screens/main/main_views.h"
#include "screens/main/pull_feedback.h"
#include "screens/main/welcome_card.h"
#include "simulation/growth.h"
#include "state/game_state.h"

namespace sprout {

class MainScreen {
 public:
  MainScreen(rt::Runtime& runtime, GameState& state, SoundBank& sound, SaveFile& save);

  // Where the screen leads: its ways out to the council, the book and the help.
  static constexpr const char* kToCouncil = "seitokai1";
  static constexpr const char* kToBook = "zukan";
  static constexpr const char* kToHelp = "help";
  static std::vector<std::string> exits() { return {kToCouncil, kToBook, kToHelp}; }

  // Entry actions of every arrival at "main" (the state's part: the read, the split, the odds,
  // the bindings); its look follows them.
  void arrive();
  // Brings every view of the screen in line with the game state.
  void syncViews();
  // The screen's look from the state: the welcome card put away, the views syncViews sets, the
  // run's lamp and the time bar. Shown on the stage after each arrival's entry actions, and on
  // the views of a picture drawn ahead of one.
  void showLook(const rt::Runtime::ViewFinder& view);
  // Duration button n (1..5): a new growth run of that duration from now.
  void chooseRun(int n);
  // The ways out: the council (taking the staged copy first), the book, the help.
  void toCouncil();
  void toBook();
  void toHelp();
  // The 1000 ms timer: unless a catch-up is due or the game is in the background, a live second
  // and, every 60th time, a save.
  void onTimer();
  // The live second: the growth rules' second, then the council's commit when it is due.
  void liveSecond();
  // The per-frame handler: score, catch-up, harvest sweep, score cap and clear check.
  void sweepFrame();
  // All 30 kinds found and not cleared yet: starts the clear sequence.
  void checkClear();

  // The growth rules as they run on this screen (for tests and benchmarks).
  Growth& growth() { return growth_; }
  const WelcomeCard& welcomeCard() const { return welcome_; }
  const PullFeedback& pullFeedback() const { return feedback_; }

 private:
  void showState(MainViews& v) const;
  // The time left beside the time bar, and the glow behind the button of the run in force.
  void showRunTime(MainViews& v);
  // The council's commit once the hub's way back has made it due: the staged values in force,
  // the views and the odds following them.
  void commitCouncilIfDue();
  // Stops the tick and the per-frame handler (leaving the screen or clearing the game).
  void unbindLoops();
  void leaveFor(const char* label);

  rt::Runtime& rt_;
  GameState& s_;
  SoundBank& sound_;
  SaveFile& save_;
  MainDisplay display_;
  Growth growth_;
  WelcomeCard welcome_;
  PullFeedback feedback_;
  Guide guide_;
  bool runWasAhead_ = false;    // the run's deadline was ahead at the last live second
  bool arrivedBefore_ = false;  // an arrival since the program started
  static constexpr int kAutosaveTicks = 60;
  int ticksSinceArrival_ = 0;  // the timer's passing ticks
};

}  // namespace sprout
