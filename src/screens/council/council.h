// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What the council screens work with: the runtime, the staged copy they edit, the pages' and the
// dialog's state, the session (for the commit marker), the click sound and the live progress
// (read only: the run in force, whose odds the offers quote).
#pragma once

#include "audio/sound_bank.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace sprout {

// The hub's place on the timeline: the pages' way back leads there.
inline constexpr const char* kCouncilHub = "seitokai1";

struct Council {
  rt::Runtime& rt;
  Purchases& staged;
  ScreenState& screen;
  Session& run;
  SoundBank& sound;
  const Progress& live;
};

}  // namespace sprout
