// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The welcome-back card over the main screen: after a long time away, how long it was and what
// the catch-up did meanwhile. It only informs: it is no button, and the next press anywhere on
// the stage (a click on it, or the start of a sweep) puts it away.
#pragma once

#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "simulation/catch_up.h"

namespace sprout {

class WelcomeCard {
 public:
  // A shorter time away gets no card.
  static constexpr double kLeastSeconds = 60;
  static constexpr int kLines = 4;

  explicit WelcomeCard(rt::Runtime& runtime) : rt_(runtime) {}

  void hide();
  // The card put away on views drawn ahead (every arrival starts without it).
  static void hideOn(const rt::Runtime::ViewFinder& view);
  // Shows what a catch-up did, when it stood for at least a minute away.
  void offer(const CatchUpReport& report);
  bool shown() const { return shown_; }

  // "2 hours 5 minutes": days, hours and minutes, the two largest that are not zero.
  static std::string awayText(double seconds);
  // What happened, one line each, in a fixed order; one quiet line when nothing did.
  static std::vector<std::string> lines(const CatchUpReport& report);

 private:
  rt::Runtime& rt_;
  bool shown_ = false;
};

}  // namespace sprout
