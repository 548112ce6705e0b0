// The help pages: one view that shows a page at a time, previous, next and back.
#pragma once

namespace sprout {

class Game;

// Entry actions of every arrival at "help".
void arriveHelp(Game& g);

}  // namespace sprout
