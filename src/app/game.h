// The Game object: owns the game state, the sound bank and the save file, and wires the screens
// of the main timeline to the runtime. Subsystems are free functions over the Game.
#pragma once

#include <string>

#include "audio/sound_bank.h"
#include "persistence/save_file.h"
#include "runtime/runtime.h"
#include "screens/main/main_views.h"
#include "state/game_state.h"

namespace sprout {

class Game {
 public:
  explicit Game(rt::Runtime& runtime);

  // Registers the entry actions of the timeline and starts at position 1.
  void start();
  // The window is being closed or the system asks the program to end.
  void quit();

  rt::Runtime& rt;
  GameState s;
  SoundBank sound;
  SaveFile save;
  // The live points when the staged copy was taken: points pulled after the return from the
  // council, before the commit, are kept on top of the staged points.
  double pointsAtCouncilEntry = 0;

  // The main screen's views, current for the screen shown.
  MainViews& mainViews() {
    views_.refresh(rt);
    return views_;
  }

  // Debug log: a plain line, or a label directly followed by a value's text. Building the text
  // is skipped while the log is off.
  void log(const std::string& line) { rt.log(line); }
  void log(const char* label, const Value& v) {
    if (rt.logging()) rt.log(label + v.text());
  }
  void log(const char* label, double v) { log(label, Value(v)); }

 private:
  MainViews views_;
  bool standingAt(int position) const;
  void onLoadingDone();
  void arriveTitle();
  void bt_enterclick();
  void bt_entervvclick();
  void arriveGameclear();
  void arriveClearStop1();
  void bt_clearclick();
  void arriveClearStop2();
  void bt_clear2ck();
};

}  // namespace sprout
