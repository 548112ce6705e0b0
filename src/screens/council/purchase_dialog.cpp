// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The dialog's state machine: offer, confirm, yes, no and back, as one set of handlers for every
// page.
#include "screens/council/purchase_dialog.h"

#include <string>

#include "screens/council/offer_words.h"

namespace sprout {

namespace {

// The dialog states held in dialogState.
constexpr int kClosed = 0, kSelected = 1, kAsking = 2, kAnswered = 3;

std::string button(int n) { return "bt_menu" + std::to_string(n); }

bool in(const Council& c, int state) { return c.screen.dialogState == state; }

// With nothing picked the confirm button can do nothing: it shows its inactive look.
void markConfirm(Council& c, const CouncilPage& p) {
  c.rt.view(button(p.confirm)).setInactive(in(c, kClosed));
}

// The dialog's words for offer n, chosen before anything is bought: the plate over the price,
// the question and the success.
void setWording(Council& c, const CouncilPage& p, int n) {
  int pose = p.wording(c, n);
  if (p.kept) c.rt.view("mcsentakusi.plate").setPose(pose);
  c.rt.view("mcsentakusi.ask").setPose(pose);
  c.rt.view("mcsentakusi.done").setPose(pose);
}

void offer(Council& c, const CouncilPage& p, int n) {
  if (!in(c, kClosed)) return;
  rt::View& overlay = c.rt.view("mcsentakusi");
  overlay.setPose(n);
  setWording(c, p, n);
  writeOfferWords(c, p, n);
  overlay.show();
  c.screen.*p.selected = n;
  if (p.levelPage) c.rt.view(button(p.confirm)).show();
  c.sound.click(false);
  c.screen.dialogState = kSelected;
  markConfirm(c, p);
}

void confirm(Council& c, const CouncilPage& p) {
  rt::View& overlay = c.rt.view("mcsentakusi");
  if (in(c, kSelected)) {
    overlay.setPose(p.question());
    overlay.show();
    c.rt.view(button(p.confirm)).hide();
    c.rt.view(button(p.yes)).show();
    c.rt.view(button(p.no)).show();
    c.sound.click(false);
    c.screen.dialogState = kAsking;
  } else if (in(c, kAnswered)) {
    overlay.setPose(1);
    overlay.hide();
    if (p.levelPage) c.rt.view(button(p.confirm)).hide();
    c.sound.click(false);
    c.screen.dialogState = kClosed;
    markConfirm(c, p);
  }
}

void closeQuestion(Council& c, const CouncilPage& p) {
  c.rt.view(button(p.confirm)).show();
  c.rt.view(button(p.yes)).hide();
  c.rt.view(button(p.no)).hide();
}

void yes(Council& c, const CouncilPage& p) {
  closeQuestion(c, p);
  if (in(c, kAsking)) {
    c.sound.click(false);
    double n = c.screen.*p.selected;
    for (int i = 1; i <= p.offers; ++i) {
      if (n != i) continue;
      p.outcome(c, p, i);
      if (c.rt.view("mcsentakusi").pose() == p.question() + 3) writeShortOf(c, p, i);
    }
  }
  p.redraw(c);
}

void no(Council& c, const CouncilPage& p) {
  closeQuestion(c, p);
  if (!in(c, kAsking)) return;
  answer(c, p.question() + 2);
  c.sound.click(false);
}

void back(Council& c) {
  if (!in(c, kClosed)) return;
  c.rt.view("mcsentakusi").hide();
  c.rt.gotoAndStop(kCouncilHub);
  c.screen.dialogState = kClosed;
  c.sound.click(false);
}

}  // namespace

void answer(Council& c, int pose) {
  rt::View& overlay = c.rt.view("mcsentakusi");
  overlay.setPose(pose);
  overlay.show();
  c.screen.dialogState = kAnswered;
}

void arriveCouncilPage(Council& c, const CouncilPage& page) {
  rt::Runtime& rt = c.rt;
  Council* cp = &c;
  const CouncilPage* p = &page;
  rt.stop();
  for (int i = 1; i <= page.offers; ++i) {
    int b = page.firstOffer + i - 1;
    rt.bindClick(button(b), button(b) + "ck", [cp, p, i] { offer(*cp, *p, i); });
  }
  rt.bindClick(button(page.confirm), button(page.confirm) + "ck", [cp, p] { confirm(*cp, *p); });
  rt.bindClick(button(page.yes), button(page.yes) + "ck", [cp, p] { yes(*cp, *p); });
  rt.bindClick(button(page.no), button(page.no) + "ck", [cp, p] { no(*cp, *p); });
  rt.bindClick(button(page.back), button(page.back) + "ck", [cp] { back(*cp); });
  // Escape is the back button: its click, refused where the click would be.
  rt.bindKey(rt::Key::Escape, page.label, "escape_back",
             [cp, p] { cp->rt.clickButton(button(p->back)); });
  rt.view("mcsentakusi").hide();
  if (page.levelPage) rt.view(button(page.confirm)).hide();
  rt.view(button(page.yes)).hide();
  rt.view(button(page.no)).hide();
  page.redraw(c);
  c.screen.*page.selected = 0;
  markConfirm(c, page);
}

}  // namespace sprout
