// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The live tick: once a second on the main screen, the present second of the growth run.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// The tick's guard: no live second while a catch-up is due or the game is in the background.
inline bool liveTickDue(const Session& run) {
  return run.completedRead == CompletedRead::None && run.inBackground == 0;
}
// The time bar's width at a moment, as the live second shows it: the share of the run left (100
// at its start), 0 once it is over or when no run was ever chosen; false where the second leaves
// the bar as it is (a run in force of no known length).
bool timeBarWidth(const Progress& p, double nowMs, double& width);
// Moves the time bar and sprouts while the run lasts; withers and shows the run as over after it.
void liveTick(Growth& g);

}  // namespace sprout
