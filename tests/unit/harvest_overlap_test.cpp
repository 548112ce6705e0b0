// Where plot views overlap under the pointer, one frame pulls every occupied plot there, each
// with its own voice and points. The game's art keeps its plots apart, so this moves plot 2 onto
// plot 1 in a copy of the art.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"

namespace {

TEST(HarvestOverlap, OneFramePullsEveryOccupiedPlotUnderThePointer) {
  rt::Art art;
  ASSERT_EQ(rt::loadArtFolder(std::string(SPROUT_ASSET_DIR) + "/art", art), "");
  rt::Placement* mk1 = nullptr;
  for (auto& p : art.scenes["main"].places)
    if (p.name == "mk1") mk1 = &p;
  ASSERT_NE(mk1, nullptr);
  for (auto& p : art.scenes["main"].places) {
    if (p.name == "mk2" || p.name == "zen2") {
      p.x = mk1->x + 10;
      p.y = mk1->y + 10;
    }
  }
  auto storage = std::filesystem::temp_directory_path() / "sprout-overlap-test";
  std::filesystem::create_directories(storage);
  platform::headless::HeadlessPlatform p(std::string(SPROUT_ASSET_DIR) + "/sounds",
                                         storage.string());
  rt::Runtime runtime(art, p.services());
  sprout::Game game(runtime);
  game.start();
  runtime.deliverEvents();
  runtime.gotoAndStop("main");
  runtime.deliverEvents();

  game.s.k[1] = 4;   // 35 points
  game.s.k[2] = 22;  // 8000 points
  game.s.k[3] = 5;   // elsewhere: not pulled
  rt::Rect box = runtime.view("mk1").stageBox();
  runtime.pointerDown(box.x + box.w - 5, box.y + box.h - 5);  // inside both plots
  p.mark();
  p.queueRandom(0.0);
  p.queueRandom(0.99);
  runtime.frame();
  runtime.deliverEvents();
  EXPECT_EQ(p.playsSinceMark(), (std::vector<std::string>{"sound1.mp3", "sound30.mp3"}));
  EXPECT_EQ(game.s.point.real(), 8035);
  EXPECT_EQ(game.s.k[1].real(), 0);
  EXPECT_EQ(game.s.k[2].real(), 0);
  EXPECT_EQ(game.s.k[3].real(), 5);
  EXPECT_EQ(game.s.seito[4].real(), 1);
  EXPECT_EQ(game.s.seito[22].real(), 1);
  std::filesystem::remove_all(storage);
}

}  // namespace
