// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The hub's entry and redraw, the minimum rule and the way back to the main screen.
#include "screens/council/council_hub.h"

#include <string>

#include "screens/council/council_pages.h"
#include "screens/council/offer_words.h"
#include "state/tables.h"

namespace sprout {

namespace {
constexpr const char* kBack = "main";
// The pages of the hub's buttons bt_menu1..5.
const CouncilPage* const kMenuPages[6] = {nullptr,        &kSecretaryPage, &kInstructorPage,
                                          &kFacilityPage, &kRoomChiefPage, &kItemsPage};
}  // namespace

std::vector<std::string> councilHubExits() {
  std::vector<std::string> exits{kBack};
  for (int n = 1; n <= 5; ++n) exits.push_back(kMenuPages[n]->label);
  return exits;
}

void arriveCouncilHub(Council& c) {
  rt::Runtime& rt = c.rt;
  rt.stop();
  redrawHub(c);
  Council* cp = &c;
  rt.bindClick("bt_enterue2", "bt_enterclick3", [cp] {
    cp->run.councilCommit = CouncilCommit::Due;
    cp->rt.gotoAndStop(kBack);
    cp->sound.click(false);
  });
  // Escape is the way back: the click of its button, with its sound.
  rt.bindKey(rt::Key::Escape, kCouncilHub, "escape_back",
             [cp] { cp->rt.clickButton("bt_enterue2"); });
  for (int n = 1; n <= 5; ++n) {
    std::string b = "bt_menu" + std::to_string(n);
    rt.bindClick(b, b + "ck", [cp, n] {
      cp->rt.gotoAndStop(kMenuPages[n]->label);
      cp->sound.click(false);
    });
  }
}

void minimumRule(Purchases& staged) {
  for (int n = 1; n <= tables::kLevels; ++n)
    if (staged.instructor >= n && staged.facility >= n && staged.roomChief >= n)
      staged.rank = tables::kRanks[n];
}

Purchases drawnValues(const Purchases& staged) {
  Purchases shown = staged;
  shown.mendChoices();
  minimumRule(shown);
  return shown;
}

int rankIndex(double v) {
  for (int r = 1; r <= tables::kLevels; ++r)
    if (v == tables::kRanks[r]) return r;
  // Ranks start at index 1, so 0 can mean no match.
  return 0;
}

void redrawHub(Council& c) {
  Purchases& staged = c.staged;
  rt::Runtime& rt = c.rt;
  rt.view("text_field").setText(staged.point.text());
  minimumRule(staged);
  Purchases shown = drawnValues(staged);
  if (int r = rankIndex(shown.rank)) rt.view("rankmc").setPose(r);
  rt.view("kazu1").setPose(shown.secretary);
  rt.view("kazu2").setPose(shown.instructor);
  rt.view("kazu3").setPose(shown.facility);
  rt.view("kazu4").setPose(shown.roomChief);
  // The cards' pictures: the secretary and the levels in use, the item in force (5: none).
  rt.view("bt_menu1.face").setPose(shown.secretary);
  rt.view("bt_menu2.face").setPose(shown.instructor);
  rt.view("bt_menu3.face").setPose(shown.facility);
  rt.view("bt_menu4.face").setPose(shown.roomChief);
  int item = 5;
  for (int n = 1; n <= 4; ++n)
    if (staged.itemInForce == 1 && staged.item == n) item = n;
  rt.view("bt_menu5.face").setPose(item);
  rt.view("itemsplate").setPose(item);
  rt.view("itemsplate.left").setText(item == 5 ? "" : itemSproutsLeftText(rt, staged.itemUses));
}

}  // namespace sprout
