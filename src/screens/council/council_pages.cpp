// The council pages: what each sells, at what price, and how its badges show it.
#include "screens/council/council_pages.h"

#include <array>
#include <string>

#include "app/game.h"
#include "screens/council/council_hub.h"

namespace sprout {

namespace {

constexpr double kSecretaryPrice[5] = {0, 0, 1600, 8000, 19000};
constexpr double kLevelPrice[11] = {0, 0, 300, 600, 1200, 2300, 3100, 6500, 12500, 22500, 30000};
constexpr double kRoomChiefPrice[11] = {0,    0,    360,   720,   1440, 2700,
                                        3750, 7800, 15000, 27000, 36000};
constexpr double kItemPrice[5] = {0, 250, 500, 800, 1200};

std::string badge(int n) { return "buy" + std::to_string(n); }
std::string button(int n) { return "bt_menu" + std::to_string(n); }

void showRankAndPoints(Game& g) {
  if (int r = rankIndex(g.s, g.s.tmpimanorank)) g.rt.view("rankmc").setPose(r);
  g.rt.view("text_field").setText(g.s.tmppoint.text());
}

// --- Secretary ---

void secretaryOutcome(Game& g, const CouncilPage& p, int n) {
  GameState& s = g.s;
  Value& owned = s.tmphisyokounyuu[static_cast<std::size_t>(n)];
  if (n == 1 || owned == 1) {
    s.tmpsenzokuhisyo = n;
  } else if (s.tmppoint >= kSecretaryPrice[n]) {
    s.tmppoint = s.tmppoint.real() - kSecretaryPrice[n];
    owned = 1;
    s.tmpsenzokuhisyo = n;
  } else {
    answer(g, p.question() + 3);
    return;
  }
  answer(g, p.question() + 1);
}

// --- Levels: one rule and one redraw for the three level pages ---

struct Track {
  Value GameState::*inUse;
  std::array<Value, GameState::kLevels + 1> GameState::*owned;
  const double* prices;
  int firstOffer;
};

const Track kInstructor{&GameState::tmpkyoukan, &GameState::tmpkyoukankounyuu, kLevelPrice, 14};
const Track kFacility{&GameState::tmpsisetu, &GameState::tmpsisetukounyuu, kLevelPrice, 28};
const Track kRoomChief{&GameState::tmpsitutyou, &GameState::tmpsitutyoukounyuu, kRoomChiefPrice,
                       42};

void levelOutcome(Game& g, const CouncilPage& p, const Track& t, int n) {
  GameState& s = g.s;
  Value& owned = (s.*t.owned)[static_cast<std::size_t>(n)];
  if (n == 1 || owned == 1) {
    s.*t.inUse = n;
  } else if (s.tmppoint >= t.prices[n]) {
    s.tmppoint = s.tmppoint.real() - t.prices[n];
    owned = 1;
    s.*t.inUse = n;
  } else {
    answer(g, p.question() + 3);
    return;
  }
  answer(g, p.question() + 1);
}

void levelRedraw(Game& g, const Track& t) {
  GameState& s = g.s;
  rt::Runtime& rt = g.rt;
  minimumRule(s);
  int r = rankIndex(s, s.tmpimanorank);
  for (int n = 3; n <= 10; ++n) rt.view(badge(n)).setPose(1);
  for (int n = r + 2; n <= 10; ++n) rt.view(badge(n)).setPose(4);  // beyond reach
  for (int n = 3; n <= 10; ++n) rt.view(button(t.firstOffer + n - 1)).hide();
  for (int n = 3; n <= r + 1 && n <= 10; ++n) rt.view(button(t.firstOffer + n - 1)).show();
  for (int n = 1; n <= 10; ++n) {
    if ((s.*t.owned)[static_cast<std::size_t>(n)] != 1) continue;
    rt.view(badge(n)).setPose(2);
    if (n >= 3) rt.view(button(t.firstOffer + n - 1)).show();
  }
  for (int n = 1; n <= 10; ++n)
    if (s.*t.inUse == n) rt.view(badge(n)).setPose(3);
  showRankAndPoints(g);
}

// --- Items ---

void itemOutcome(Game& g, const CouncilPage& p, int n) {
  GameState& s = g.s;
  if (s.tmppoint >= kItemPrice[n]) {
    s.tmppoint = s.tmppoint.real() - kItemPrice[n];
    s.tmpitema = n;
    s.tmpitemno = 0;
    s.tmpitemflg = 1;
    answer(g, p.question() + 1);
  } else {
    answer(g, p.question() + 3);
  }
}

}  // namespace

void checkimg(Game& g) {
  GameState& s = g.s;
  for (int n = 1; n <= 4; ++n)
    if (s.tmphisyokounyuu[static_cast<std::size_t>(n)] == 1) g.rt.view(badge(n)).setPose(2);
  for (int n = 1; n <= 4; ++n)
    if (s.tmpsenzokuhisyo == n) g.rt.view(badge(n)).setPose(3);
  showRankAndPoints(g);
}

void checkimg2(Game& g) { levelRedraw(g, kInstructor); }
void checkimg3(Game& g) { levelRedraw(g, kFacility); }
void checkimg4(Game& g) { levelRedraw(g, kRoomChief); }

void checkimg5(Game& g) {
  GameState& s = g.s;
  for (int n = 1; n <= 4; ++n) g.rt.view(badge(n)).setPose(1);
  if (s.tmpitemflg == 1)
    for (int n = 1; n <= 4; ++n)
      if (s.tmpitema == n) g.rt.view(badge(n)).setPose(5);
  showRankAndPoints(g);
}

const CouncilPage kSecretaryPage{
    "seitokai2", 4, 6, 10, 11, 12, 13, &GameState::tmp, false, secretaryOutcome, checkimg};
const CouncilPage kInstructorPage{
    "seitokai3", 10,
    14,          24,
    25,          26,
    27,          &GameState::tmp2,
    true,        [](Game& g, const CouncilPage& p, int n) { levelOutcome(g, p, kInstructor, n); },
    checkimg2};
const CouncilPage kFacilityPage{
    "seitokai4", 10,
    28,          38,
    39,          40,
    41,          &GameState::tmp3,
    true,        [](Game& g, const CouncilPage& p, int n) { levelOutcome(g, p, kFacility, n); },
    checkimg3};
const CouncilPage kRoomChiefPage{
    "seitokai5", 10,
    42,          52,
    53,          54,
    55,          &GameState::tmp4,
    true,        [](Game& g, const CouncilPage& p, int n) { levelOutcome(g, p, kRoomChief, n); },
    checkimg4};
const CouncilPage kItemsPage{"seitokai6",      4,     56,          60,       61, 62, 63,
                             &GameState::tmp5, false, itemOutcome, checkimg5};

}  // namespace sprout
