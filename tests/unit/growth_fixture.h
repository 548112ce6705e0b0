// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The growth rules on a plain state, a scripted random source, a fixed clock and a recording
// display: no runtime, no art, no screen. Shared by the unit tests that run the rules directly.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/services.h"
#include "simulation/growth.h"
#include "state/game_state.h"
#include "state/value.h"

namespace sprout::testing {

// Hands out the queued uniforms in order, then the fallback; counts every draw.
class ScriptedRandom : public rt::Random {
 public:
  double uniform() override {
    ++draws;
    if (queue.empty()) return fallback;
    double u = queue.front();
    queue.pop_front();
    return u;
  }
  std::deque<double> queue;
  double fallback = 0;
  long long draws = 0;
};

struct FixedClock : rt::Clock {
  double nowMs() override { return ms; }
  double ms = 1767225600000;
};

// What the rules asked the screen to show, in order.
class RecordingDisplay : public GrowthDisplay {
 public:
  void showPlot(int plot, int kind) override {
    shown.push_back("plot" + std::to_string(plot) + "=" + std::to_string(kind));
  }
  void showTimeBar(double width) override { shown.push_back("bar=" + Value(width).text()); }
  void showDurationLamps(int lit) override { shown.push_back("lamp=" + std::to_string(lit)); }
  std::vector<std::string> shown;
};

// A default state with the rules wired to the scripted pieces above.
struct Rules {
  Rules() { state.setDefaults(); }
  GameState state;
  ScriptedRandom random;
  FixedClock clock;
  RecordingDisplay display;
  Growth growth{state, state, random, clock, rt::Log(), display};
};

}  // namespace sprout::testing
