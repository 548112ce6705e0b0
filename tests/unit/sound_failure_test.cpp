// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Sounds that cannot be loaded or played never hold the game up: the chain goes on, the title is
// reached, and a pull whose voice cannot play still scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "headless_game.h"

namespace {

namespace fs = std::filesystem;

// A sound folder with every sound but voice 7.
class SoundFailureTest : public ::testing::Test {
 protected:
  SoundFailureTest() : sounds_(HeadlessGame::freshFolder()) {
    for (int n = 1; n <= sprout::SoundBank::kVoices + 1; ++n) {
      std::string f =
          n <= sprout::SoundBank::kVoices ? "sound" + std::to_string(n) + ".mp3" : "click1.mp3";
      if (n != 7) fs::copy_file(fs::path(SPROUT_ASSET_DIR) / "sounds" / f, sounds_ / f);
    }
  }
  ~SoundFailureTest() override { fs::remove_all(sounds_); }
  fs::path sounds_;
};

TEST_F(SoundFailureTest, MissingSoundIsNamedOnceAndTheTitleIsReached) {
  HeadlessGame h(nullptr, sounds_.string());
  h.game->start();
  h.runtime->deliverEvents();
  const auto& lines = h.platform.linesSinceMark();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "sound load failed sound7.mp3"), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ロード完了"), lines.end());
  EXPECT_EQ(h.runtime->position(), 2);
  for (int i = 0; i < 9; ++i) h.runtime->frame();
  EXPECT_EQ(h.runtime->position(), 11);

  // A pull whose voice is missing plays nothing but still scores.
  h.game->state().plots[1] = 4;
  h.runtime->gotoAndStop("main");
  h.runtime->deliverEvents();
  h.pressOn("mk1");
  h.platform.mark();
  h.platform.queueRandom(6.0 / 29);  // voice 7
  h.runtime->frame();
  h.runtime->deliverEvents();
  EXPECT_TRUE(h.platform.playsSinceMark().empty());
  EXPECT_EQ(h.game->state().point.real(), 35);
  EXPECT_EQ(h.game->state().plots[1].real(), 0);
}

TEST_F(SoundFailureTest, NoFreeChannelPlaysNothingAndHoldsNothingUp) {
  HeadlessGame h(nullptr, sounds_.string());
  h.game->start();
  h.runtime->deliverEvents();
  for (int i = 0; i < 9; ++i) h.runtime->frame();
  h.platform.noFreeChannel = true;
  h.platform.mark();
  h.pressOn("bt_enter");
  rt::Rect b = h.runtime->view("bt_enter").stageBox();
  h.runtime->pointerUp(b.x + b.w / 2, b.y + b.h / 2);
  h.runtime->deliverEvents();
  EXPECT_TRUE(h.platform.playsSinceMark().empty());
  EXPECT_TRUE(h.runtime->playing());  // the start button still acted
}

}  // namespace
