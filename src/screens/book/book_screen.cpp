// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Collection book: slots, page tabs, the keys that turn its pages and the way back.
#include "screens/book/book_screen.h"

#include <string>

namespace sprout {

namespace {

// Ten slots a page, as many pages as the kinds fill. The slots are buttons bt_zukan1..10, the
// tabs of the pages the ones after them, then the way back.
constexpr int kSlots = 10;
constexpr int kPages = Progress::kKinds / kSlots;
static_assert(kPages * kSlots == Progress::kKinds, "every page is full");

// Slot j (1..kSlots) of page p holds kind kSlots (p - 1) + j.
double kindOf(const Value& page, int slot) { return kSlots * (page.real() - 1) + slot; }

std::string button(int n) { return "bt_zukan" + std::to_string(n); }

}  // namespace

bool BookScreen::found(double kind) const {
  for (int j = 1; j <= Progress::kKinds; ++j)
    if (kind == j) return p_.foundKinds[static_cast<std::size_t>(j)] == 1;
  return false;
}

bool BookScreen::anyFoundOn(int page) const {
  for (int j = 1; j <= kSlots; ++j)
    if (found(kSlots * (page - 1) + j)) return true;
  return false;
}

void BookScreen::slotClick(int slot) {
  double kind = kindOf(screen_.bookPage, slot);
  if (!found(kind)) return;
  screen_.bookEntry = kind;
  rt_.view("zentai").setPose(kind);
  sound_.click(false);
}

void BookScreen::tabClick(int page) {
  int lowest = 0;
  for (int j = kSlots; j >= 1; --j)
    if (found(kSlots * (page - 1) + j)) lowest = kSlots * (page - 1) + j;
  if (lowest == 0) {
    // Refused: the page stays shut and nothing sounds, but a note beside the tab says for a
    // moment what opens it.
    rt_.view("tabnote.why").setPose(page);
    rt_.view("tabnote").play(2);
    return;
  }
  rt_.view("tabnote").play(1);  // a page opens: any note on a tab goes
  screen_.bookPage = page;
  screen_.bookEntry = lowest;
  rt_.view("zentai").setPose(lowest);
  showTicks();
  showPage();
  sound_.click(false);
}

void BookScreen::backClick() {
  sound_.click(false);
  rt_.gotoAndStop(kBack);
}

void BookScreen::turnPage(int step) {
  // The key is a click on the tab of the page before or after the open one: that tab's rule
  // decides, and a page with nothing found stays shut as it would for the pointer.
  int page = static_cast<int>(screen_.bookPage.real()) + step;
  if (page < 1 || page > kPages) return;
  rt_.clickButton(button(kSlots + page));
}

void BookScreen::arrive() {
  rt::Runtime& rt = rt_;
  for (int j = 1; j <= kSlots; ++j) {
    std::string n = std::to_string(j);
    rt.bindClick("bt_zukan" + n, "bt_zukan" + n + "ck", [this, j] { slotClick(j); });
  }
  for (int p = 1; p <= kPages; ++p) {
    std::string n = std::to_string(kSlots + p);
    rt.bindClick("bt_zukan" + n, "bt_zukan" + n + "ck", [this, p] { tabClick(p); });
  }
  rt.bindClick("bt_zukan14", "bt_zukan14ck", [this] { backClick(); });
  rt.bindKey(rt::Key::Left, "zukan", "zukan_left", [this] { turnPage(-1); });
  rt.bindKey(rt::Key::Right, "zukan", "zukan_right", [this] { turnPage(1); });
  rt.bindKey(rt::Key::Escape, "zukan", "zukan_back", [this] { rt_.clickButton("bt_zukan14"); });
  screen_.bookPage = 1;
  screen_.bookEntry = 1;
  showTicks();
  showPage();
}

void BookScreen::showTicks() {
  for (int j = 1; j <= kSlots; ++j) {
    rt::View& mark = rt_.view("ck" + std::to_string(j));
    mark.setPose(1);
    bool onPage = false;
    for (int p = 1; p <= kPages; ++p) onPage = onPage || screen_.bookPage == p;
    double kind = kindOf(screen_.bookPage, j);
    // The found look shows who was found: the portrait and name of the slot's kind.
    if (onPage) rt_.view("ck" + std::to_string(j) + ".who").setPose(kind);
    if (onPage && found(kind)) mark.setPose(2);
  }
}

void BookScreen::showPage() {
  for (int j = 1; j <= kSlots; ++j) {
    double kind = kindOf(screen_.bookPage, j);
    rt_.view(button(j) + ".num").setPose(kind);
    rt_.view(button(j)).setInactive(!found(kind));
  }
  for (int p = 1; p <= kPages; ++p) {
    rt_.view(button(kSlots + p) + ".open").setPose(screen_.bookPage == p ? 2 : 1);
    rt_.view(button(kSlots + p)).setInactive(!anyFoundOn(p));
  }
}

}  // namespace sprout
