// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Help pages: the page counter runs from 1 to 111 whatever the art holds. Left, Right and Escape
// are clicks on previous, next and back.
#include "screens/book/help_screen.h"

namespace sprout {

namespace {
constexpr int kLastPage = 111;
}

void HelpScreen::arrive() {
  rt::Runtime& rt = rt_;
  rt.bindClick("bt_kaisetu1", "bt_kaisetu1ck", [this] {
    if (!(screen_.helpPage > 1)) return;
    screen_.helpPage = screen_.helpPage.real() - 1;
    rt_.view("mckaisetu").setPose(screen_.helpPage);
    showEnds();
    sound_.click(false);
  });
  rt.bindClick("bt_kaisetu2", "bt_kaisetu2ck", [this] {
    if (!(screen_.helpPage < kLastPage)) return;
    screen_.helpPage = screen_.helpPage.real() + 1;
    rt_.view("mckaisetu").setPose(screen_.helpPage);
    showEnds();
    sound_.click(false);
  });
  rt.bindClick("bt_kaisetu3", "bt_kaisetu3ck", [this] {
    sound_.click(false);
    rt_.gotoAndStop(kBack);
  });
  rt.bindKey(rt::Key::Left, "help", "help_prev", [this] { rt_.clickButton("bt_kaisetu1"); });
  rt.bindKey(rt::Key::Right, "help", "help_next", [this] { rt_.clickButton("bt_kaisetu2"); });
  rt.bindKey(rt::Key::Escape, "help", "help_back", [this] { rt_.clickButton("bt_kaisetu3"); });
  screen_.helpPage = 1;
  showEnds();
}

void HelpScreen::showEnds() {
  rt_.view("bt_kaisetu1").setInactive(!(screen_.helpPage > 1));
  rt_.view("bt_kaisetu2").setInactive(!(screen_.helpPage < kLastPage));
}

}  // namespace sprout
