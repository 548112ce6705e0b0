// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The guide of a first start: three cards over the main screen, one after the other (what a
// growth run does, the sweep, the time away), with Next and Skip; and, once the first run is over
// with the game open, one hint that longer runs keep growing while the game is closed. Each is
// shown once: the player's settings remember it, not the save. While a card shows it takes every
// press: nothing under it is clicked and no sweep starts.
#pragma once

#include "audio/sound_bank.h"
#include "runtime/runtime.h"

namespace sprout {

class Guide {
 public:
  static constexpr int kCards = 3;
  // The settings that remember them, set to kSeen once put away.
  static constexpr const char* kGuideSetting = "guide";
  static constexpr const char* kHintSetting = "run_hint";
  static constexpr const char* kSeen = "seen";

  Guide(rt::Runtime& runtime, SoundBank& sound) : rt_(runtime), sound_(sound) {}

  // Binds the controls of the cards and the hint (binding again does nothing).
  void bind();
  // The first card, unless the guide was put away before.
  void offer();
  // The hint, unless it was put away before or a card shows.
  void offerHint();
  // The card shown (1..kCards), 0 when none.
  int card() const { return card_; }
  bool hintShown() const { return hint_; }
  bool shown() const { return card_ > 0 || hint_; }

  // Marks both as seen in the settings given (for a game started on purpose without them).
  static void markSeen(rt::Settings& settings);

 private:
  void showCard(int n);
  void next();
  void putAwayGuide();
  void putAwayHint();
  void hideAll();

  rt::Runtime& rt_;
  SoundBank& sound_;
  int card_ = 0;
  bool hint_ = false;
};

}  // namespace sprout
