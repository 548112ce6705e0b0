// The sprouting and withering odds of the chosen growth run and the purchased levels.
#pragma once

namespace sprout {

class Game;

// Computes hasseikakuritu and karerukakuritu and poses the duration indicators; leaves both and
// the indicators as they are unless a duration 1..5 is in force.
void kakuritu(Game& g);

}  // namespace sprout
