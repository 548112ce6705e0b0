// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The collection book: the found kinds ten at a time on three pages, with the entry picture of
// one found kind.
#pragma once

#include "audio/sound_bank.h"
#include "runtime/runtime.h"
#include "state/progress.h"
#include "state/session.h"

namespace sprout {

class BookScreen {
 public:
  BookScreen(rt::Runtime& runtime, const Progress& progress, ScreenState& screen, SoundBank& sound)
      : rt_(runtime), p_(progress), screen_(screen), sound_(sound) {}

  // The screen's one way out: back to the main screen.
  static constexpr const char* kBack = "main";

  // Entry actions of every arrival at "zukan".
  void arrive();
  // Poses the ten tick marks of the page shown, each found one with the portrait and name of
  // its slot's kind.
  void showTicks();

 private:
  bool found(double kind) const;
  bool anyFoundOn(int page) const;
  // The looks of the page shown: the number on each slot is the kind it holds there, a slot
  // whose kind is not found yet and the tab of a page with nothing found look inactive (their
  // clicks are refused), and the tab of the open page looks open.
  void showPage();
  // Left (-1) and Right (+1): the click on the tab of the page before or after the open one.
  void turnPage(int step);
  void slotClick(int slot);
  // Opens page p when one of its kinds has been found; otherwise changes nothing and plays no
  // sound, but plays the note beside the tab (tabnote) that says what opens the page.
  void tabClick(int page);
  void backClick();

  rt::Runtime& rt_;
  const Progress& p_;
  ScreenState& screen_;
  SoundBank& sound_;
};

}  // namespace sprout
