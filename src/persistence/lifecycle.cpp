// Focus handling and the elapsed-time split.
#include "persistence/lifecycle.h"

#include "app/game.h"

namespace sprout {

void registerFocusHandlers(Game& g) {
  g.rt.bind(rt::Event::FocusLost, "onApplicationDeactivate", [&g] { onApplicationDeactivate(g); });
  g.rt.bind(rt::Event::FocusGained, "onApplicationActivate", [&g] { onApplicationActivate(g); });
}

void onApplicationDeactivate(Game& g) {
  g.log("背面に回った");
  g.save.saveData();
  g.rt.setFrameRate(1);
  g.s.kaitenflg = 1;
}

void onApplicationActivate(Game& g) {
  g.log("前面に戻った");
  g.save.readData();
  g.rt.setFrameRate(24);
  g.s.kaitenflg = 0;
  elapsedSplit(g);
}

void onApplicationQuit(Game& g) {
  // Only once the focus handlers exist does the game save on the way out, as a background
  // switch would; before that nothing has been read and nothing may be written.
  if (g.rt.isBound(rt::Event::FocusLost, "onApplicationDeactivate")) g.save.saveData();
}

void elapsedSplit(Game& g) {
  GameState& s = g.s;
  s.timkidou = g.rt.now();
  g.log("現在時刻", s.timkidou);
  g.log("放置開始時間", s.timhouti);
  g.log("設定時間", s.hun);
  if (s.timkidou < s.hun) {
    s.loop1 = s.timkidou - s.timhouti;
    s.loop2 = 0;
  } else {
    s.loop1 = s.hun - s.timhouti;
    s.loop2 = s.timkidou - s.hun;
    s.timeset = 0;
  }
  s.loop1 = s.loop1 / 1000;
  s.loop2 = s.loop2 / 1000;
  g.log("正常回転回数", s.loop1);
  g.log("異常回転回数", s.loop2);
}

}  // namespace sprout
