// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The clear sequence: the celebration marks the game cleared and saves; its two stops wait for
// Next and for the last button, which returns to the main screen.
#pragma once

#include "audio/sound_bank.h"
#include "persistence/save_file.h"
#include "runtime/runtime.h"
#include "state/progress.h"

namespace sprout {

class ClearSequence {
 public:
  ClearSequence(rt::Runtime& runtime, Progress& progress, SaveFile& save, SoundBank& sound)
      : rt_(runtime), p_(progress), save_(save), sound_(sound) {}

  // Entry actions of "gameclear", "clearnext" and "clearend".
  void arriveGameclear();
  void arriveNextStop();
  void arriveEndStop();

 private:
  void nextClick();
  void endClick();

  rt::Runtime& rt_;
  Progress& p_;
  SaveFile& save_;
  SoundBank& sound_;
};

}  // namespace sprout
