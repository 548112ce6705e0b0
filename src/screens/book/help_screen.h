// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The help pages: one view that shows a page at a time, previous, next and back.
#pragma once

#include "audio/sound_bank.h"
#include "runtime/runtime.h"
#include "state/session.h"

namespace sprout {

class HelpScreen {
 public:
  HelpScreen(rt::Runtime& runtime, ScreenState& screen, SoundBank& sound)
      : rt_(runtime), screen_(screen), sound_(sound) {}

  // The screen's one way out: back to the main screen.
  static constexpr const char* kBack = "main";

  // Entry actions of every arrival at "help".
  void arrive();

 private:
  // Previous on the first page and next on the last can do nothing: they look inactive.
  void showEnds();

  rt::Runtime& rt_;
  ScreenState& screen_;
  SoundBank& sound_;
};

}  // namespace sprout
