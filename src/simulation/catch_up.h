// The catch-up: the seconds spent away, replayed in one frame after a save-file read completed.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// Runs the catch-up when a read has completed since (haneiflg): the sprouting seconds, then the
// withering ones; true when one ran (the frame's other work is then skipped).
bool catchUpIfPending(Growth& g);
// Replays whole seconds with the sprout rule, stopping once every plot holds a kind.
void hutuuloop(Growth& g, double seconds);
// Replays whole seconds with the wither rule, stopping once every plot is empty or withered.
void ijouloop(Growth& g, double seconds);

}  // namespace sprout
