// The live tick: once a second on the main screen, the present second of the growth run.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// The tick's guard: no live second while a catch-up is due or the game is in the background.
inline bool liveTickDue(const Session& run) { return run.haneiflg == 0 && run.kaitenflg == 0; }
// Moves the time bar and sprouts while the run lasts; withers and shows the run as over after it.
void jikanset(Growth& g);

}  // namespace sprout
