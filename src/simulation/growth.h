// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What the growth rules work on: the saved progress (plots, staff, item, run timing), the
// session's odds and flags, a random source, the clock, the debug log, and the outlet through
// which they tell the screen what to show. Nothing here knows the screen or the art.
#pragma once

#include "runtime/services.h"
#include "state/progress.h"
#include "state/session.h"

namespace sprout {

// What the screen must show when a rule changes something visible.
class GrowthDisplay {
 public:
  virtual ~GrowthDisplay() = default;
  // Plot n (1..27) now holds this kind (3 when it withered).
  virtual void showPlot(int plot, int kind) = 0;
  // The time bar's width (100 at the start of a run, 0 when it is over).
  virtual void showTimeBar(double width) = 0;
  // The duration lamps: lamp n (1..5) lit, or none for 0.
  virtual void showDurationLamps(int lit) = 0;
};

struct Growth {
  Progress& p;
  Session& run;
  rt::Random& random;
  rt::Clock& clock;
  rt::Log log;
  GrowthDisplay& display;
};

}  // namespace sprout
