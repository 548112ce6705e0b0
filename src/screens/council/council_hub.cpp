// enterue1, the hub's entry and redraw, the minimum rule and the way back to the main screen.
#include "screens/council/council_hub.h"

#include <string>

#include "app/game.h"
#include "screens/council/staged_copy.h"
#include "screens/main/main_screen.h"

namespace sprout {

namespace {
const char* const kPageLabels[6] = {"",          "seitokai2", "seitokai3",
                                    "seitokai4", "seitokai5", "seitokai6"};
}

void enterue1(Game& g) {
  takeStagedCopy(g);
  g.rt.gotoAndStop("seitokai1");
  unbindMainLoops(g);
  g.save.saveData();
  g.sound.click(true);
}

void arriveCouncilHub(Game& g) {
  rt::Runtime& rt = g.rt;
  rt.stop();
  syokika(g);
  rt.bindClick("bt_enterue2", "bt_enterclick3", [&g] {
    g.s.gamenflg = 2;
    g.rt.gotoAndStop("main");
    g.sound.click(false);
  });
  for (int n = 1; n <= 5; ++n) {
    std::string b = "bt_menu" + std::to_string(n);
    rt.bindClick(b, b + "ck", [&g, n] {
      g.rt.gotoAndStop(kPageLabels[n]);
      g.sound.click(false);
    });
  }
}

void minimumRule(GameState& s) {
  for (int n = 1; n <= GameState::kLevels; ++n)
    if (s.tmpkyoukan >= n && s.tmpsisetu >= n && s.tmpsitutyou >= n)
      s.tmpimanorank = s.rank[static_cast<std::size_t>(n)];
}

int rankIndex(const GameState& s, double v) {
  for (int r = 1; r <= GameState::kLevels; ++r)
    if (v == s.rank[static_cast<std::size_t>(r)]) return r;
  return 0;
}

void syokika(Game& g) {
  GameState& s = g.s;
  rt::Runtime& rt = g.rt;
  rt.view("text_field").setText(s.tmppoint.text());
  minimumRule(s);
  if (int r = rankIndex(s, s.tmpimanorank)) rt.view("rankmc").setPose(r);
  rt.view("kazu1").setPose(s.tmpsenzokuhisyo);
  rt.view("kazu2").setPose(s.tmpkyoukan);
  rt.view("kazu3").setPose(s.tmpsisetu);
  rt.view("kazu4").setPose(s.tmpsitutyou);
}

}  // namespace sprout
