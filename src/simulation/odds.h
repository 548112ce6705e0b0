// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The sprouting and withering odds of the chosen growth run and the purchased levels.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// The run 1..5 that a duration value names, or 0: the lamp setGrowthOdds lights.
int runOf(const Value& runDuration);

// The two denominators a growth run and a staff give.
struct GrowthOdds {
  double sprout = 0, wither = 0;
};

// The odds setGrowthOdds sets for run 1..5 with these staff values, worked out without touching
// any state: what a council offer would change, said before it is bought. A run outside 1..5
// counts as the shortest.
GrowthOdds growthOddsFor(int run, const Value& instructor, const Value& secretary,
                         const Value& facility);

// Computes the sprouting and withering odds and lights the run's duration lamp; leaves both and
// the lamps as they are unless a duration 1..5 is in force.
void setGrowthOdds(Growth& g);

// After a start of the program, before the first odds are computed: the odds of the run that
// was in force when the game was saved, from the saved duration and staff, as a game that had
// kept running would hold them; with the run already over in the file (duration 0 and a
// deadline), those of the longest run, the kindest to the class. Writes no debug line and shows
// nothing; leaves the odds alone once any have been computed in this run of the program.
void restoreRunOdds(Growth& g);

}  // namespace sprout
