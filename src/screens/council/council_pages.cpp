// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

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

void showRankAndPoints(Council& c, const Purchases& shown) {
  if (int r = rankIndex(shown.rank)) c.rt.view("rankmc").setPose(r);
  c.rt.view("text_field").setText(c.staged.point.text());
}

// The wording of an offer that is kept once bought: new (1), owned (2), owned and in use (3).
// Owned is what the outcome rule takes as owned (the first is always free; a hand-made choice in
// use that is not owned must be bought), in use is what the badges show.
int keptWording(int n, const Value& owned, const Value& inUse) {
  if (n != 1 && owned != 1) return 1;
  // The first offer gets here whatever its flag holds, so it reads 2 or 3 and never 1.
  return inUse == n ? 3 : 2;
}

// --- Secretary ---

int secretaryWording(const Council& c, int n) {
  const Purchases& s = c.staged;
  return keptWording(n, s.secretaryOwned[static_cast<std::size_t>(n)], drawnValues(s).secretary);
}

void secretaryOutcome(Council& c, const CouncilPage& p, int n) {
  Purchases& s = c.staged;
  Value& owned = s.secretaryOwned[static_cast<std::size_t>(n)];
  if (n == 1 || owned == 1) {
    s.secretary = n;
  } else if (s.point >= kSecretaryPrice[n]) {
    s.point = s.point.real() - kSecretaryPrice[n];
    owned = 1;
    s.secretary = n;
  } else {
    answer(c, p.question() + 3);
    return;
  }
  answer(c, p.question() + 1);
}

// --- Levels: one rule and one redraw for the three level pages ---

struct Track {
  // Pointers to members let one rule and one redraw work on any of the three level fields of
  // whichever Purchases they are given.
  Value Purchases::*inUse;
  std::array<Value, tables::kLevels + 1> Purchases::*owned;
  const double* prices;
  // Must equal firstOffer of the matching CouncilPage (14, 28, 42). It is repeated here because a
  // redraw receives only the Council, not the page.
  int firstOffer;
};

const Track kInstructor{&Purchases::instructor, &Purchases::instructorOwned, kLevelPrice, 14};
const Track kFacility{&Purchases::facility, &Purchases::facilityOwned, kLevelPrice, 28};
const Track kRoomChief{&Purchases::roomChief, &Purchases::roomChiefOwned, kRoomChiefPrice, 42};

// Tests ownership and points but not rank; levelRedraw keeps levels out of reach by hiding their
// buttons. With 10 offers the question is pose 11, so success shows 12 and too few points 14.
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

int levelWording(const Council& c, const Track& t, int n) {
  const Purchases& s = c.staged;
  return keptWording(n, (s.*t.owned)[static_cast<std::size_t>(n)], drawnValues(s).*t.inUse);
}

void levelRedraw(Council& c, const Track& t) {
  rt::Runtime& rt = c.rt;
  minimumRule(c.staged);
  const Purchases s = drawnValues(c.staged);
  int r = rankIndex(s.rank);
  // Levels 1 and 2 are always within reach: a badge of theirs that is not owned shows as placed
  // (a hand-made level in use that is not owned is drawn owned until another is chosen).
  for (int n = 1; n <= 2; ++n)
    if ((s.*t.owned)[static_cast<std::size_t>(n)] != 1) rt.view(badge(n)).setPose(1);
  for (int n = 3; n <= tables::kLevels; ++n) rt.view(badge(n)).setPose(1);
  for (int n = r + 2; n <= tables::kLevels; ++n) rt.view(badge(n)).setPose(4);  // beyond reach
  for (int n = 3; n <= tables::kLevels; ++n) rt.view(button(t.firstOffer + n - 1)).hide();
  for (int n = 3; n <= r + 1 && n <= tables::kLevels; ++n)
    rt.view(button(t.firstOffer + n - 1)).show();
  for (int n = 1; n <= tables::kLevels; ++n) {
    if ((s.*t.owned)[static_cast<std::size_t>(n)] != 1) continue;
    rt.view(badge(n)).setPose(2);
    if (n >= 3) rt.view(button(t.firstOffer + n - 1)).show();
  }
  for (int n = 1; n <= tables::kLevels; ++n)
    if (s.*t.inUse == n) rt.view(badge(n)).setPose(3);
  // A level beyond reach that is not owned can do nothing: its card looks locked.
  for (int n = 1; n <= tables::kLevels; ++n) {
    bool locked = n >= 3 && n > r + 1 && (s.*t.owned)[static_cast<std::size_t>(n)] != 1;
    rt.view(button(t.firstOffer + n - 1)).setInactive(locked);
  }
  showRankAndPoints(c, s);
}

// --- Items ---

// 1 + the item in force, which a purchase replaces; 1 with none.
int itemWording(const Council& c, int) {
  const Purchases& s = c.staged;
  if (s.itemInForce != 1) return 1;
  for (int n = 1; n <= 4; ++n)
    if (s.item == n) return 1 + n;
  return 1;
}

void itemOutcome(Council& c, const CouncilPage& p, int n) {
  Purchases& s = c.staged;
  if (s.point >= kItemPrice[n]) {
    s.point = s.point.real() - kItemPrice[n];
    s.item = n;
    s.itemUses = 0;
    s.itemInForce = 1;
    c.run.itemBought = true;
    answer(c, p.question() + 1);
  } else {
    answer(c, p.question() + 3);
  }
}

}  // namespace

void redrawSecretaryPage(Council& c) {
  const Purchases s = drawnValues(c.staged);
  // A secretary that is not owned shows as placed: only a hand-made one in use was drawn
  // otherwise, and it is no longer in use once another is chosen.
  for (int n = 1; n <= 4; ++n)
    c.rt.view(badge(n)).setPose(s.secretaryOwned[static_cast<std::size_t>(n)] == 1 ? 2 : 1);
  for (int n = 1; n <= 4; ++n)
    if (s.secretary == n) c.rt.view(badge(n)).setPose(3);
  showRankAndPoints(c, s);
}

void redrawInstructorPage(Council& c) { levelRedraw(c, kInstructor); }
void redrawFacilityPage(Council& c) { levelRedraw(c, kFacility); }
void redrawRoomChiefPage(Council& c) { levelRedraw(c, kRoomChief); }

void redrawItemsPage(Council& c) {
  Purchases& s = c.staged;
  for (int n = 1; n <= 4; ++n) c.rt.view(badge(n)).setPose(1);
  if (s.itemInForce == 1)
    for (int n = 1; n <= 4; ++n)
      if (s.item == n) c.rt.view(badge(n)).setPose(5);
  showRankAndPoints(c, drawnValues(s));
}

const CouncilPage kSecretaryPage{.label = "seitokai2",
                                 .kind = OfferKind::Secretary,
                                 .offers = 4,
                                 .firstOffer = 6,
                                 .back = 10,
                                 .confirm = 11,
                                 .yes = 12,
                                 .no = 13,
                                 .selected = &ScreenState::secretaryPick,
                                 .levelPage = false,
                                 .outcome = secretaryOutcome,
                                 .redraw = redrawSecretaryPage,
                                 .wording = secretaryWording,
                                 .kept = true};
const CouncilPage kInstructorPage{
    .label = "seitokai3",
    .kind = OfferKind::Instructor,
    .offers = tables::kLevels,
    .firstOffer = 14,
    .back = 24,
    .confirm = 25,
    .yes = 26,
    .no = 27,
    .selected = &ScreenState::instructorPick,
    .levelPage = true,
    .outcome = [](Council& c, const CouncilPage& p, int n) { levelOutcome(c, p, kInstructor, n); },
    .redraw = redrawInstructorPage,
    .wording = [](const Council& c, int n) { return levelWording(c, kInstructor, n); },
    .kept = true};
const CouncilPage kFacilityPage{
    .label = "seitokai4",
    .kind = OfferKind::Facility,
    .offers = tables::kLevels,
    .firstOffer = 28,
    .back = 38,
    .confirm = 39,
    .yes = 40,
    .no = 41,
    .selected = &ScreenState::facilityPick,
    .levelPage = true,
    .outcome = [](Council& c, const CouncilPage& p, int n) { levelOutcome(c, p, kFacility, n); },
    .redraw = redrawFacilityPage,
    .wording = [](const Council& c, int n) { return levelWording(c, kFacility, n); },
    .kept = true};
const CouncilPage kRoomChiefPage{
    .label = "seitokai5",
    .kind = OfferKind::RoomChief,
    .offers = tables::kLevels,
    .firstOffer = 42,
    .back = 52,
    .confirm = 53,
    .yes = 54,
    .no = 55,
    .selected = &ScreenState::roomChiefPick,
    .levelPage = true,
    .outcome = [](Council& c, const CouncilPage& p, int n) { levelOutcome(c, p, kRoomChief, n); },
    .redraw = redrawRoomChiefPage,
    .wording = [](const Council& c, int n) { return levelWording(c, kRoomChief, n); },
    .kept = true};
const CouncilPage kItemsPage{.label = "seitokai6",
                             .kind = OfferKind::Item,
                             .offers = 4,
                             .firstOffer = 56,
                             .back = 60,
                             .confirm = 61,
                             .yes = 62,
                             .no = 63,
                             .selected = &ScreenState::itemPick,
                             .levelPage = false,
                             .outcome = itemOutcome,
                             .redraw = redrawItemsPage,
                             .wording = itemWording,
                             .kept = false};

}  // namespace sprout
