// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The council's commit: what the live values are once the staged copy comes back, with what
// happened on the main screen between the way back and the commit.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/tables.h"

namespace sprout {
namespace {

TEST(CouncilCommit, StagedValuesComeBackWithWhatHappenedMeanwhile) {
  struct Case {
    const char* what;
    void (*visit)(GameState&);  // the visit's purchases and what the main screen did since
    double point, instructor, item, itemUses, itemInForce;  // the live values after the commit
  } cases[] = {
      {"the staged values come back",
       [](GameState& s) {
         s.staged.point = 400;
         s.staged.instructor = 3;
         s.staged.instructorOwned[3] = 1;
       },
       400, 3, 2, 5, 1},
      {"nothing bought: the live values stay", [](GameState&) {}, 1000, 1, 2, 5, 1},
      {"item uses counted meanwhile are kept", [](GameState& s) { s.itemUses = 9; }, 1000, 1, 2, 9,
       1},
      {"an item that ran out meanwhile stays out",
       [](GameState& s) {
         s.item = 5;
         s.itemUses = 0;
         s.itemInForce = 0;
       },
       1000, 1, 5, 0, 0},
      {"an item bought replaces the live one, fresh",
       [](GameState& s) {
         s.staged.point = 200;
         s.staged.item = 4;
         s.staged.itemUses = 0;
         s.staged.itemInForce = 1;
         s.itemBought = true;
         s.itemUses = 9;
       },
       200, 1, 4, 0, 1},
      {"points pulled meanwhile are kept on top",
       [](GameState& s) {
         s.staged.point = 400;
         s.addPulledPoints(35);
         s.addPulledPoints(60);
       },
       495, 1, 2, 5, 1},
      {"the score cap",
       [](GameState& s) {
         s.staged.point = tables::kScoreCap - 10;
         s.addPulledPoints(35);
       },
       tables::kScoreCap, 1, 2, 5, 1},
  };
  for (const Case& c : cases) {
    GameState s;
    s.setDefaults();
    s.point = 1000;
    s.item = 2;
    s.itemUses = 5;
    s.itemInForce = 1;
    s.takeStagedCopy();
    c.visit(s);
    s.commitStagedCopy();
    EXPECT_EQ(s.point.real(), c.point) << c.what;
    EXPECT_EQ(s.instructor.real(), c.instructor) << c.what;
    EXPECT_EQ(s.item.real(), c.item) << c.what;
    EXPECT_EQ(s.itemUses.real(), c.itemUses) << c.what;
    EXPECT_EQ(s.itemInForce.real(), c.itemInForce) << c.what;
    EXPECT_TRUE(s.councilCommit == CouncilCommit::Done) << c.what;
    EXPECT_FALSE(s.stagedOpen) << c.what;
  }
}

}  // namespace
}  // namespace sprout
