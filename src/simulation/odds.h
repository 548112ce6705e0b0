// The sprouting and withering odds of the chosen growth run and the purchased levels.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// Computes hasseikakuritu and karerukakuritu and lights the run's duration lamp; leaves both and
// the lamps as they are unless a duration 1..5 is in force.
void kakuritu(Growth& g);

}  // namespace sprout
