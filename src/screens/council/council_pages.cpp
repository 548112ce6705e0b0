// The council pages: what each sells, at what price, and how its badges show it.
#include "screens/council/council_pages.h"

#include <array>
#include <string>

#include "screens/council/council_hub.h"
#include "state/tables.h"

namespace sprout {

namespace {

using tables::kItemPrice;
using tables::kLevelPrice;
using tables::kRoomChiefPrice;
using tables::kSecretaryPrice;

std::string badge(int n) { return "buy" + std::to_string(n); }
std::string button(int n) { return "bt_menu" + std::to_string(n); }

void showRankAndPoints(Council& c) {
  if (int r = rankIndex(c.staged.imanorank)) c.rt.view("rankmc").setPose(r);
  c.rt.view("text_field").setText(c.staged.point.text());
}

// --- Secretary ---

void secretaryOutcome(Council& c, const CouncilPage& p, int n) {
  Purchases& s = c.staged;
  Value& owned = s.hisyokounyuu[static_cast<std::size_t>(n)];
  if (n == 1 || owned == 1) {
    s.senzokuhisyo = n;
  } else if (s.point >= kSecretaryPrice[n]) {
    s.point = s.point.real() - kSecretaryPrice[n];
    owned = 1;
    s.senzokuhisyo = n;
  } else {
    answer(c, p.question() + 3);
    return;
  }
  answer(c, p.question() + 1);
}

// --- Levels: one rule and one redraw for the three level pages ---

struct Track {
  Value Purchases::*inUse;
  std::array<Value, tables::kLevels + 1> Purchases::*owned;
  const double* prices;
  int firstOffer;
};

const Track kInstructor{&Purchases::kyoukan, &Purchases::kyoukankounyuu, kLevelPrice, 14};
const Track kFacility{&Purchases::sisetu, &Purchases::sisetukounyuu, kLevelPrice, 28};
const Track kRoomChief{&Purchases::situtyou, &Purchases::situtyoukounyuu, kRoomChiefPrice, 42};

void levelOutcome(Council& c, const CouncilPage& p, const Track& t, int n) {
  Purchases& s = c.staged;
  Value& owned = (s.*t.owned)[static_cast<std::size_t>(n)];
  if (n == 1 || owned == 1) {
    s.*t.inUse = n;
  } else if (s.point >= t.prices[n]) {
    s.point = s.point.real() - t.prices[n];
    owned = 1;
    s.*t.inUse = n;
  } else {
    answer(c, p.question() + 3);
    return;
  }
  answer(c, p.question() + 1);
}

void levelRedraw(Council& c, const Track& t) {
  Purchases& s = c.staged;
  rt::Runtime& rt = c.rt;
  minimumRule(s);
  int r = rankIndex(s.imanorank);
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
  // A level beyond reach that is not owned can do nothing: its card looks locked.
  for (int n = 1; n <= 10; ++n) {
    bool locked = n >= 3 && n > r + 1 && (s.*t.owned)[static_cast<std::size_t>(n)] != 1;
    rt.view(button(t.firstOffer + n - 1)).setInactive(locked);
  }
  showRankAndPoints(c);
}

// --- Items ---

void itemOutcome(Council& c, const CouncilPage& p, int n) {
  Purchases& s = c.staged;
  if (s.point >= kItemPrice[n]) {
    s.point = s.point.real() - kItemPrice[n];
    s.itema = n;
    s.itemno = 0;
    s.itemflg = 1;
    c.run.itemBought = true;
    answer(c, p.question() + 1);
  } else {
    answer(c, p.question() + 3);
  }
}

}  // namespace

void checkimg(Council& c) {
  Purchases& s = c.staged;
  for (int n = 1; n <= 4; ++n)
    if (s.hisyokounyuu[static_cast<std::size_t>(n)] == 1) c.rt.view(badge(n)).setPose(2);
  for (int n = 1; n <= 4; ++n)
    if (s.senzokuhisyo == n) c.rt.view(badge(n)).setPose(3);
  showRankAndPoints(c);
}

void checkimg2(Council& c) { levelRedraw(c, kInstructor); }
void checkimg3(Council& c) { levelRedraw(c, kFacility); }
void checkimg4(Council& c) { levelRedraw(c, kRoomChief); }

void checkimg5(Council& c) {
  Purchases& s = c.staged;
  for (int n = 1; n <= 4; ++n) c.rt.view(badge(n)).setPose(1);
  if (s.itemflg == 1)
    for (int n = 1; n <= 4; ++n)
      if (s.itema == n) c.rt.view(badge(n)).setPose(5);
  showRankAndPoints(c);
}

const CouncilPage kSecretaryPage{
    "seitokai2", 4, 6, 10, 11, 12, 13, &ScreenState::tmp, false, secretaryOutcome, checkimg};
const CouncilPage kInstructorPage{"seitokai3",
                                  10,
                                  14,
                                  24,
                                  25,
                                  26,
                                  27,
                                  &ScreenState::tmp2,
                                  true,
                                  [](Council& c, const CouncilPage& p, int n) { levelOutcome(c, p, kInstructor, n); },
                                  checkimg2};
const CouncilPage kFacilityPage{
    "seitokai4", 10,
    28,          38,
    39,          40,
    41,          &ScreenState::tmp3,
    true,        [](Council& c, const CouncilPage& p, int n) { levelOutcome(c, p, kFacility, n); },
    checkimg3};
const CouncilPage kRoomChiefPage{
    "seitokai5", 10,
    42,          52,
    53,          54,
    55,          &ScreenState::tmp4,
    true,        [](Council& c, const CouncilPage& p, int n) { levelOutcome(c, p, kRoomChief, n); },
    checkimg4};
const CouncilPage kItemsPage{"seitokai6",        4,     56,          60,       61, 62, 63,
                             &ScreenState::tmp5, false, itemOutcome, checkimg5};

}  // namespace sprout
