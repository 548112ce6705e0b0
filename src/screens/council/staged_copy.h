// The staged copy that the council edits: 43 purchasable values taken on the way in and
// committed by the first live tick after the way back.
#pragma once

namespace sprout {

class Game;
struct GameState;

// Copies the 43 live values into their tmp twins.
void takeStagedCopy(Game& g);
// Copies the 43 tmp twins back, marks the commit done, resyncs the main screen, recomputes odds.
// Points pulled since the return are kept on top of the staged points.
void commitStagedCopy(Game& g);

}  // namespace sprout
