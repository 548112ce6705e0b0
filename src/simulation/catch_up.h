// The catch-up: the seconds spent away, replayed in one frame after a save-file read completed.
#pragma once

namespace sprout {

class Game;

// In every frame of the main screen: runs the pending catch-up; true when one ran (the frame's
// other work is then skipped).
bool catchUpIfPending(Game& g);
// Replays whole seconds with the sprout rule, stopping once every plot holds a kind.
void hutuuloop(Game& g, double seconds);
// Replays whole seconds with the wither rule, stopping once every plot is empty or withered.
void ijouloop(Game& g, double seconds);

}  // namespace sprout
