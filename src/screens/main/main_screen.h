// The main screen: its arrival, the plot-view sync, the duration buttons, the ways out to the
// book and the help, and the tracking of the mouse button.
#pragma once

namespace sprout {

class Game;

// Entry actions of every arrival at "main".
void arriveMain(Game& g);
// Brings every view of the screen in line with the game state.
void kinokoset(Game& g);
// Duration button n (1..5): a new growth run of that duration from now.
void entersita(Game& g, int n);
void enterue3(Game& g);
void enterue4(Game& g);
void onStageDown(Game& g);
void onStageUp(Game& g);
// Stops the tick and the per-frame handler (leaving the screen or clearing the game).
void unbindMainLoops(Game& g);

}  // namespace sprout
