// The dialog's state machine: offer, confirm, yes, no and back, as one set of handlers for every
// page.
#include "screens/council/purchase_dialog.h"

#include <string>

#include "app/game.h"

namespace sprout {

namespace {

// The dialog states held in sentaku.
constexpr int kClosed = 0, kSelected = 1, kAsking = 2, kAnswered = 3;

std::string button(int n) { return "bt_menu" + std::to_string(n); }

bool in(const Game& g, int state) { return g.s.sentaku == state; }

void offer(Game& g, const CouncilPage& p, int n) {
  if (!in(g, kClosed)) return;
  rt::View& overlay = g.rt.view("mcsentakusi");
  overlay.setPose(n);
  overlay.show();
  g.s.*p.selected = n;
  if (p.levelPage) g.rt.view(button(p.confirm)).show();
  g.sound.click(false);
  g.s.sentaku = kSelected;
}

void confirm(Game& g, const CouncilPage& p) {
  rt::View& overlay = g.rt.view("mcsentakusi");
  if (in(g, kSelected)) {
    overlay.setPose(p.question());
    overlay.show();
    g.rt.view(button(p.confirm)).hide();
    g.rt.view(button(p.yes)).show();
    g.rt.view(button(p.no)).show();
    g.sound.click(false);
    g.s.sentaku = kAsking;
  } else if (in(g, kAnswered)) {
    overlay.setPose(1);
    overlay.hide();
    if (p.levelPage) g.rt.view(button(p.confirm)).hide();
    g.sound.click(false);
    g.s.sentaku = kClosed;
  }
}

void closeQuestion(Game& g, const CouncilPage& p) {
  g.rt.view(button(p.confirm)).show();
  g.rt.view(button(p.yes)).hide();
  g.rt.view(button(p.no)).hide();
}

void yes(Game& g, const CouncilPage& p) {
  closeQuestion(g, p);
  if (in(g, kAsking)) {
    g.sound.click(false);
    double n = g.s.*p.selected;
    for (int i = 1; i <= p.offers; ++i)
      if (n == i) p.outcome(g, p, i);
  }
  p.redraw(g);
}

void no(Game& g, const CouncilPage& p) {
  closeQuestion(g, p);
  if (!in(g, kAsking)) return;
  answer(g, p.question() + 2);
  g.sound.click(false);
}

void back(Game& g) {
  if (!in(g, kClosed)) return;
  g.rt.view("mcsentakusi").hide();
  g.rt.gotoAndStop("seitokai1");
  g.s.sentaku = kClosed;
  g.sound.click(false);
}

}  // namespace

void answer(Game& g, int pose) {
  rt::View& overlay = g.rt.view("mcsentakusi");
  overlay.setPose(pose);
  overlay.show();
  g.s.sentaku = kAnswered;
}

void arriveCouncilPage(Game& g, const CouncilPage& page) {
  rt::Runtime& rt = g.rt;
  const CouncilPage* p = &page;
  rt.stop();
  for (int i = 1; i <= page.offers; ++i) {
    int b = page.firstOffer + i - 1;
    rt.bindClick(button(b), button(b) + "ck", [&g, p, i] { offer(g, *p, i); });
  }
  rt.bindClick(button(page.confirm), button(page.confirm) + "ck", [&g, p] { confirm(g, *p); });
  rt.bindClick(button(page.yes), button(page.yes) + "ck", [&g, p] { yes(g, *p); });
  rt.bindClick(button(page.no), button(page.no) + "ck", [&g, p] { no(g, *p); });
  rt.bindClick(button(page.back), button(page.back) + "ck", [&g] { back(g); });
  rt.view("mcsentakusi").hide();
  if (page.levelPage) rt.view(button(page.confirm)).hide();
  rt.view(button(page.yes)).hide();
  rt.view(button(page.no)).hide();
  page.redraw(g);
  g.s.*page.selected = 0;
}

}  // namespace sprout
