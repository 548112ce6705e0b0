// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Foreground and background: saving on the way out, reading and the elapsed-time split on the
// way back, and the frame rate of each state.
#pragma once

#include "persistence/save_file.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {

class Lifecycle {
 public:
  Lifecycle(rt::Runtime& runtime, GameState& state, SaveFile& save)
      : rt_(runtime), s_(state), save_(save) {}

  // Registered at start-up; they stay registered.
  void registerFocusHandlers();
  void onApplicationDeactivate();
  void onApplicationActivate();
  // The window is closed or the system asks the program to end: an open council visit is put in
  // force, then the game saves. Only a quit while the game grows (the main screen in the
  // foreground) stamps the quit as the start of the time away; anywhere else that start stays
  // at the save made when growing stopped, so the next start replays every second since.
  void onApplicationQuit(bool growing);

 private:
  rt::Runtime& rt_;
  GameState& s_;
  SaveFile& save_;
};

// Splits the seconds since the last save at the deadline into sproutSeconds (before) and
// witherSeconds (after);
// a deadline that has passed ends the run (runDuration 0).
void elapsedSplit(GameState& s, double now, const rt::Log& log);

}  // namespace sprout
