// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The title screen's entry and buttons.
#include "screens/title/title_screen.h"

namespace sprout {

void TitleScreen::arrive() {
  rt_.stop();
  rt_.bindClick("bt_enter", "bt_enterclick", [this] { startClick(); });
  rt_.bindClick("bt_entervv", "bt_entervvclick", [this] { replayClearClick(); });
}

void TitleScreen::showProgress(const rt::Runtime::ViewFinder& view) const {
  if (p_.cleared == 0)
    view("clearbtn").setPose(1);
  else if (p_.cleared == 1)
    view("clearbtn").setPose(2);
}

// The title's buttons act only while the timeline stands at the title; a click during the
// curtain that follows does nothing (and so plays no click).
void TitleScreen::startClick() {
  if (!rt_.stoppedAt("title")) return;
  rt_.play();
  sound_.click(false);
}

void TitleScreen::replayClearClick() {
  if (!rt_.stoppedAt("title")) return;
  if (p_.cleared == 1) {
    rt_.gotoAndPlay("gameclear");
  } else if (p_.cleared == 0) {
    startClick();
  }
}

}  // namespace sprout
