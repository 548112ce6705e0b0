// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The student council's hub: the staged points, rank and levels, its buttons to the five pages
// and the way back, which marks the commit pending.
#pragma once

#include <string>
#include <vector>

#include "screens/council/council.h"

namespace sprout {

// Entry actions of every arrival at "seitokai1".
void arriveCouncilHub(Council& c);
// Where the hub leads: back to the main screen, and its five pages.
std::vector<std::string> councilHubExits();
// Redraw of the hub; recomputes the staged rank.
void redrawHub(Council& c);
// The staged rank follows the lowest of the three staged levels (capped at 10); with a level
// below 1 it keeps its value.
void minimumRule(Purchases& staged);
// What the council draws of the staged values: every choice in use an owned one and the rank of
// those choices. The staged copy itself is left as it is.
Purchases drawnValues(const Purchases& staged);
// The number r (1..10) whose rank value equals v, or 0 when none does.
int rankIndex(double v);

}  // namespace sprout
