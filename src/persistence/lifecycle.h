// Foreground and background: saving on the way out, reading and the elapsed-time split on the
// way back, and the frame rate of each state.
#pragma once

namespace sprout {

class Game;

// Registered at start-up; they stay registered.
void registerFocusHandlers(Game& g);
void onApplicationDeactivate(Game& g);
void onApplicationActivate(Game& g);
// The window is closed or the system asks the program to end: save as going to the background.
void onApplicationQuit(Game& g);

// Splits the seconds since the last save at the deadline into loop1 (before) and loop2 (after).
void elapsedSplit(Game& g);

}  // namespace sprout
