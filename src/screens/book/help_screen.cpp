// Help pages: the page counter runs from 1 to 111 whatever the art holds.
#include "screens/book/help_screen.h"

#include "app/game.h"

namespace sprout {

namespace {
constexpr int kLastPage = 111;
}

void arriveHelp(Game& g) {
  rt::Runtime& rt = g.rt;
  rt.bindClick("bt_kaisetu1", "bt_kaisetu1ck", [&g] {
    if (!(g.s.imanokaisetu > 1)) return;
    g.s.imanokaisetu = g.s.imanokaisetu.real() - 1;
    g.rt.view("mckaisetu").setPose(g.s.imanokaisetu);
    g.sound.click(false);
  });
  rt.bindClick("bt_kaisetu2", "bt_kaisetu2ck", [&g] {
    if (!(g.s.imanokaisetu < kLastPage)) return;
    g.s.imanokaisetu = g.s.imanokaisetu.real() + 1;
    g.rt.view("mckaisetu").setPose(g.s.imanokaisetu);
    g.sound.click(false);
  });
  rt.bindClick("bt_kaisetu3", "bt_kaisetu3ck", [&g] {
    g.sound.click(false);
    g.rt.gotoAndStop("main");
  });
  g.s.imanokaisetu = 1;
}

}  // namespace sprout
