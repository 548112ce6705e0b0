// stepRotation and kuria.
#include "screens/main/harvest.h"

#include "app/game.h"
#include "screens/main/main_screen.h"
#include "simulation/catch_up.h"

namespace sprout {

namespace {
constexpr double kScoreCap = 99999999;
}

void stepRotation(Game& g) {
  GameState& s = g.s;
  MainViews& v = g.mainViews();
  v.text_field->setText(s.point.text());
  if (catchUpIfPending(g)) return;
  kinokoset(g);
  double px = g.rt.pointerX(), py = g.rt.pointerY();  // one reading for the whole sweep
  for (int n = 1; n <= GameState::kPlots; ++n) {
    if (s.mousedownflg != 1 || s.k[n] == 0) continue;
    if (!v.mk[n]->stageBox().contains(px, py)) continue;
    Value kind = s.k[n];
    g.sound.arara();
    for (int j = 1; j <= GameState::kKinds; ++j) {
      if (kind == j) {
        s.point = s.point.real() + s.np[static_cast<std::size_t>(j)].real();
        s.seito[static_cast<std::size_t>(j)] = 1;
      }
    }
    v.hito[n]->setPose(kind);
    s.k[n] = 0;
    v.zen[n]->play(2);
  }
  if (s.point > kScoreCap) s.point = kScoreCap;
  kuria(g);
}

void kuria(Game& g) {
  GameState& s = g.s;
  double found = 0;
  for (int j = 1; j <= GameState::kKinds; ++j) found += s.seito[static_cast<std::size_t>(j)].real();
  if (found == 30 && s.kuriaflg == 0) {
    g.rt.gotoAndPlay("gameclear");
    unbindMainLoops(g);
    g.save.saveData();
  }
}

}  // namespace sprout
