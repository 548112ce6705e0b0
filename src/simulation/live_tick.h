// The live tick: once a second on the main screen, the present second of the growth run.
#pragma once

namespace sprout {

class Game;

// The handler of the main screen's 1000 ms timer.
void onTimer(Game& g);
// Moves the time bar and sprouts while the run lasts; withers and shows the run as over after it.
void jikanset(Game& g);

}  // namespace sprout
