// The student council: the way in from the main screen, the hub with the staged points, rank and
// levels, its buttons to the five pages and the way back, which marks the commit pending.
#pragma once

namespace sprout {

class Game;
struct GameState;

// The main screen's council button.
void enterue1(Game& g);
// Entry actions of every arrival at "seitokai1".
void arriveCouncilHub(Game& g);
// Redraw of the hub; recomputes the staged rank.
void syokika(Game& g);
// The staged rank follows the lowest of the three staged levels (capped at 10); with a level
// below 1 it keeps its value.
void minimumRule(GameState& s);
// The number r (1..10) whose rank value equals v, or 0 when none does.
int rankIndex(const GameState& s, double v);

}  // namespace sprout
