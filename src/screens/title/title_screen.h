// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The title screen: the medal of a cleared game, Start, and the second button that replays the
// clear sequence once the game has been cleared.
#pragma once

#include "audio/sound_bank.h"
#include "runtime/runtime.h"
#include "state/progress.h"

namespace sprout {

class TitleScreen {
 public:
  TitleScreen(rt::Runtime& runtime, const Progress& progress, SoundBank& sound)
      : rt_(runtime), p_(progress), sound_(sound) {}

  // Entry actions of the title ("title").
  void arrive();
  // The title's views as the progress has them (the medal of a cleared game), on the screen or
  // on views drawn ahead.
  void showProgress(const rt::Runtime::ViewFinder& view) const;

 private:
  void startClick();
  void replayClearClick();

  rt::Runtime& rt_;
  const Progress& p_;
  SoundBank& sound_;
};

}  // namespace sprout
