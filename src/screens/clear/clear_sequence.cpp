// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The clear sequence's entries and its two buttons.
#include "screens/clear/clear_sequence.h"

namespace sprout {

void ClearSequence::arriveGameclear() {
  p_.cleared = 1;
  save_.saveData();
}

void ClearSequence::arriveNextStop() {
  rt_.stop();
  rt_.bindClick("bt_clear", "bt_clearclick", [this] { nextClick(); });
}

// Each button acts only while the timeline stands at its stop; a click during the animation that
// follows does nothing (and so plays no click).
void ClearSequence::nextClick() {
  if (!rt_.stoppedAt("clearnext")) return;
  sound_.click(false);
  rt_.play();
}

void ClearSequence::arriveEndStop() {
  rt_.stop();
  rt_.bindClick("bt_clear2", "bt_clear2ck", [this] { endClick(); });
}

void ClearSequence::endClick() {
  if (!rt_.stoppedAt("clearend")) return;
  sound_.click(false);
  rt_.gotoAndStop("main");
}

}  // namespace sprout
