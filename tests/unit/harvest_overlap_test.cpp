// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Where plot views overlap under the pointer, one frame pulls every occupied plot there, each
// with its own voice and points. The game's art keeps its plots apart, so this moves plot 2 onto
// plot 1 in a copy of the art.
#include <gtest/gtest.h>

#include "headless_game.h"

namespace {

void stackPlotTwoOnPlotOne(rt::Art& art) {
  double x = 0, y = 0;
  for (auto& p : art.scenes["main"].places)
    if (p.name == "mk1") x = p.x, y = p.y;
  for (auto& p : art.scenes["main"].places) {
    if (p.name == "mk2" || p.name == "zen2") {
      p.x = x + 10;
      p.y = y + 10;
    }
  }
}

TEST(HarvestOverlap, OneFramePullsEveryOccupiedPlotUnderThePointer) {
  HeadlessGame h(stackPlotTwoOnPlotOne);
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  auto& s = h.game->state();
  s.plots[1] = 4;                // 35 points
  s.plots[2] = 22;               // 8000 points
  s.plots[3] = 5;                // elsewhere: not pulled
  h.pressOn("mk1", 0.95, 0.95);  // inside both plots
  h.platform.mark();
  h.platform.queueRandom(0.0);
  h.platform.queueRandom(0.99);
  h.runtime->frame();
  h.runtime->deliverEvents();
  EXPECT_EQ(h.platform.playsSinceMark(), (std::vector<std::string>{"sound1.mp3", "sound30.mp3"}));
  EXPECT_EQ(s.point.real(), 8035);
  EXPECT_EQ(s.plots[1].real(), 0);
  EXPECT_EQ(s.plots[2].real(), 0);
  EXPECT_EQ(s.plots[3].real(), 5);
  EXPECT_EQ(s.foundKinds[4].real(), 1);
  EXPECT_EQ(s.foundKinds[22].real(), 1);
}

}  // namespace
