// The main screen's per-frame handler: score display, catch-up, the harvest sweep and the clear
// check.
#pragma once

namespace sprout {

class Game;

void stepRotation(Game& g);
// All 30 kinds found and not cleared yet: starts the clear sequence.
void kuria(Game& g);

}  // namespace sprout
