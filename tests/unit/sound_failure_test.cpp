// Sounds that cannot be loaded or played never hold the game up: the chain goes on, the title is
// reached, and a pull whose voice cannot play still scores.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"

namespace {

namespace fs = std::filesystem;

class SoundFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rt::loadArtFolder(std::string(SPROUT_ASSET_DIR) + "/art", art_), "");
    dir_ = fs::temp_directory_path() / ("sprout-sound-test-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "sounds");
    fs::create_directories(dir_ / "storage");
    // Every sound but voice 7 is copied over.
    for (int n = 1; n <= 31; ++n) {
      std::string f = n <= 30 ? "sound" + std::to_string(n) + ".mp3" : "click1.mp3";
      if (n == 7) continue;
      fs::copy_file(fs::path(SPROUT_ASSET_DIR) / "sounds" / f, dir_ / "sounds" / f);
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  rt::Art art_;
  fs::path dir_;
};

TEST_F(SoundFailureTest, MissingSoundIsNamedOnceAndTheTitleIsReached) {
  platform::headless::HeadlessPlatform p((dir_ / "sounds").string(), (dir_ / "storage").string());
  rt::Runtime runtime(art_, p.services());
  sprout::Game game(runtime);
  game.start();
  runtime.deliverEvents();
  const auto& lines = p.linesSinceMark();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "sound load failed sound7.mp3"), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ロード完了"), lines.end());
  EXPECT_EQ(runtime.position(), 2);
  for (int i = 0; i < 9; ++i) runtime.frame();
  EXPECT_EQ(runtime.position(), 11);

  // A pull whose voice is missing plays nothing but still scores.
  game.s.k[1] = 4;
  runtime.gotoAndStop("main");
  runtime.deliverEvents();
  rt::Rect box = runtime.view("mk1").stageBox();
  runtime.pointerDown(box.x + box.w / 2, box.y + box.h / 2);
  p.mark();
  p.queueRandom(6.0 / 29);  // voice 7
  runtime.frame();
  runtime.deliverEvents();
  EXPECT_TRUE(p.playsSinceMark().empty());
  EXPECT_EQ(game.s.point.real(), 35);
  EXPECT_EQ(game.s.k[1].real(), 0);
}

TEST_F(SoundFailureTest, NoFreeChannelPlaysNothingAndHoldsNothingUp) {
  platform::headless::HeadlessPlatform p((dir_ / "sounds").string(), (dir_ / "storage").string());
  rt::Runtime runtime(art_, p.services());
  sprout::Game game(runtime);
  game.start();
  runtime.deliverEvents();
  for (int i = 0; i < 9; ++i) runtime.frame();
  p.noFreeChannel = true;
  rt::Rect b = runtime.view("bt_enter").stageBox();
  p.mark();
  runtime.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
  runtime.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
  runtime.deliverEvents();
  EXPECT_TRUE(p.playsSinceMark().empty());
  EXPECT_TRUE(runtime.playing());  // the start button still acted
}

}  // namespace
