// Collection book: slots, page tabs and the way back.
#include "screens/book/book_screen.h"

#include <string>

#include "app/game.h"

namespace sprout {

namespace {

bool found(const GameState& s, double kind) {
  for (int k = 1; k <= GameState::kKinds; ++k)
    if (kind == k) return s.seito[static_cast<std::size_t>(k)] == 1;
  return false;
}

// Slot j (1..10) of page p holds kind 10 (p - 1) + j.
double kindOf(const Value& page, int slot) { return 10 * (page.real() - 1) + slot; }

void slotClick(Game& g, int slot) {
  double kind = kindOf(g.s.imanopage, slot);
  if (!found(g.s, kind)) return;
  g.s.imanobangou = kind;
  g.rt.view("zentai").setPose(kind);
  g.sound.click(false);
}

void tabClick(Game& g, int page) {
  int lowest = 0;
  for (int j = 10; j >= 1; --j)
    if (found(g.s, 10 * (page - 1) + j)) lowest = 10 * (page - 1) + j;
  if (lowest == 0) return;
  g.s.imanopage = page;
  g.s.imanobangou = lowest;
  g.rt.view("zentai").setPose(lowest);
  checksuru(g);
  g.sound.click(false);
}

void backClick(Game& g) {
  g.sound.click(false);
  g.rt.gotoAndStop("main");
}

}  // namespace

void arriveBook(Game& g) {
  rt::Runtime& rt = g.rt;
  for (int j = 1; j <= 10; ++j) {
    std::string n = std::to_string(j);
    rt.bindClick("bt_zukan" + n, "bt_zukan" + n + "ck", [&g, j] { slotClick(g, j); });
  }
  for (int p = 1; p <= 3; ++p) {
    std::string n = std::to_string(10 + p);
    rt.bindClick("bt_zukan" + n, "bt_zukan" + n + "ck", [&g, p] { tabClick(g, p); });
  }
  rt.bindClick("bt_zukan14", "bt_zukan14ck", [&g] { backClick(g); });
  g.s.imanopage = 1;
  g.s.imanobangou = 1;
  checksuru(g);
}

void checksuru(Game& g) {
  for (int j = 1; j <= 10; ++j) {
    rt::View& mark = g.rt.view("ck" + std::to_string(j));
    mark.setPose(1);
    bool onPage = false;
    for (int p = 1; p <= 3; ++p) onPage = onPage || g.s.imanopage == p;
    if (onPage && found(g.s, kindOf(g.s.imanopage, j))) mark.setPose(2);
  }
}

}  // namespace sprout
