// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A hand-made save file's choices through a council visit: the pages draw every choice in use as
// owned, but the commit writes back only what the visit bought.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "headless_game.h"
#include "state/game_state.h"
#include "state/purchases.h"
#include "state/tables.h"

namespace sprout {
namespace {

// The purchasable values by save key, as text (so an unset or odd value compares as written).
std::map<std::string, std::string> valuesOf(Purchases p) {
  std::vector<Field> fields;
  addPurchaseFields(fields, "", p);
  std::map<std::string, std::string> out;
  for (const Field& f : fields) out[f.name] = f.value->text();
  return out;
}

// Offer n of a page chosen and answered yes, then the dialog closed again.
std::vector<std::string> choose(int offer, int confirm, int yes) {
  auto b = [](int n) { return "bt_menu" + std::to_string(n); };
  return {b(offer), b(confirm), b(yes), b(confirm)};
}

TEST(CouncilHandMade, CommitWritesOnlyWhatTheVisitBought) {
  struct Case {
    const char* what;
    void (*handMade)(Purchases&);                // the file's choices, on top of the defaults
    std::vector<std::string> clicks;             // from the hub, ending back on the hub
    std::map<std::string, std::string> changed;  // the committed values that differ
  } cases[] = {
      {"a secretary in use, not owned; nothing bought",
       [](Purchases& p) { p.secretary = 3; },
       {"bt_menu1", "bt_menu10"},
       {}},
      {"an instructor level 0; nothing bought",
       [](Purchases& p) { p.instructor = 0; },
       {"bt_menu2", "bt_menu24"},
       {}},
      {"a facility level 0; nothing bought",
       [](Purchases& p) { p.facility = 0; },
       {"bt_menu3", "bt_menu38"},
       {}},
      {"a room-chief level 0; nothing bought",
       [](Purchases& p) { p.roomChief = 0; },
       {"bt_menu4", "bt_menu52"},
       {}},
      {"a level in use, not owned; nothing bought",
       [](Purchases& p) { p.instructor = 2; },
       {"bt_menu2", "bt_menu24"},
       {}},
      {"choices out of range; nothing bought",
       [](Purchases& p) {
         p.secretary = 7;
         p.facility = 11;
         p.roomChief = 2.5;
       },
       {"bt_menu1", "bt_menu10", "bt_menu3", "bt_menu38"},
       {}},
      {"level 1 not owned in the file; nothing bought",
       [](Purchases& p) { p.instructorOwned[1] = 0; },
       {"bt_menu2", "bt_menu24"},
       {}},
      {"the secretary in use, not owned, chosen again: bought",
       [](Purchases& p) { p.secretary = 2; },
       [] {
         auto c = choose(7, 11, 12);  // secretary 2
         c.insert(c.begin(), "bt_menu1");
         c.push_back("bt_menu10");
         return c;
       }(),
       {{"point", "400"}, {"hisyokounyuu2", "1"}}},
      {"another secretary bought: the level 0 stays",
       [](Purchases& p) { p.instructor = 0; },
       [] {
         auto c = choose(7, 11, 12);
         c.insert(c.begin(), "bt_menu1");
         c.push_back("bt_menu10");
         return c;
       }(),
       {{"point", "400"}, {"hisyokounyuu2", "1"}, {"senzokuhisyo", "2"}}},
      {"instructor level 2 bought over a level 0: the rank follows the levels",
       [](Purchases& p) { p.instructor = 0; },
       [] {
         auto c = choose(15, 25, 26);  // instructor level 2
         c.insert(c.begin(), "bt_menu2");
         c.push_back("bt_menu24");
         return c;
       }(),
       {{"point", "1700"}, {"kyoukan", "2"}, {"kyoukankounyuu2", "1"}}},
  };
  for (const Case& c : cases) {
    HeadlessGame h;
    ASSERT_EQ(h.artError, "");
    h.startToMain();
    GameState& s = h.game->state();
    s.point = 2000;
    c.handMade(s.purchases());
    const auto file = valuesOf(s.purchases());
    h.click("bt_enterue1");
    for (const std::string& b : c.clicks) h.click(b);
    s.commitStagedCopy();
    auto expected = file;
    for (const auto& [key, value] : c.changed) expected[key] = value;
    EXPECT_EQ(valuesOf(s.purchases()), expected) << c.what;
  }
}

// The secretary in use that the file does not own shows in use, but choosing it costs its price;
// with too few points it stays unowned and the choice does not happen.
TEST(CouncilHandMade, SecretaryInUseNotOwnedMustBeBought) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  GameState& s = h.game->state();
  s.point = tables::kSecretaryPrice[3] - 1;
  s.secretary = 3;
  h.click("bt_enterue1");
  h.click("bt_menu1");
  EXPECT_EQ(h.runtime->view("buy3").pose(), 3);
  h.click("bt_menu8");
  EXPECT_EQ(h.runtime->view("mcsentakusi.ask").pose(), 1);  // the wording of one to be bought
  for (const char* b : {"bt_menu11", "bt_menu13", "bt_menu11"}) h.click(b);  // declined, closed
  for (const std::string& b : choose(6, 11, 12)) h.click(b);                 // secretary 1
  EXPECT_EQ(h.runtime->view("buy1").pose(), 3);
  EXPECT_EQ(h.runtime->view("buy3").pose(), 1);
  h.click("bt_menu8");
  h.click("bt_menu11");
  h.click("bt_menu12");
  EXPECT_EQ(h.runtime->view("mcsentakusi").pose(), 8);  // not enough points
  EXPECT_EQ(s.staged.secretary.real(), 1);
  EXPECT_EQ(s.staged.secretaryOwned[3].real(), 0);
  EXPECT_EQ(s.staged.point.real(), tables::kSecretaryPrice[3] - 1);
}

}  // namespace
}  // namespace sprout
