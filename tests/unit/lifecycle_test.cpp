// Going to the background drops the frame rate to 1 and sets the background flag; coming back
// restores 24 frames a second; a frame handler bound on the main screen keeps running meanwhile.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"

namespace {

TEST(Lifecycle, BackgroundRunsAtOneFrameASecondAndForegroundAtTwentyFour) {
  rt::Art art;
  ASSERT_EQ(rt::loadArtFolder(std::string(SPROUT_ASSET_DIR) + "/art", art), "");
  auto storage = std::filesystem::temp_directory_path() / "sprout-lifecycle-test";
  std::filesystem::remove_all(storage);
  std::filesystem::create_directories(storage);
  platform::headless::HeadlessPlatform p(std::string(SPROUT_ASSET_DIR) + "/sounds",
                                         storage.string());
  rt::Runtime runtime(art, p.services());
  sprout::Game game(runtime);
  game.start();
  runtime.deliverEvents();
  runtime.gotoAndStop("main");
  runtime.deliverEvents();
  EXPECT_EQ(runtime.frameRate(), 24);
  runtime.focus(false);
  runtime.deliverEvents();
  EXPECT_EQ(runtime.frameRate(), 1);
  EXPECT_EQ(game.s.kaitenflg.real(), 1);
  EXPECT_TRUE(runtime.isBound(rt::Event::Frame, "stepRotation"));
  runtime.focus(true);
  runtime.deliverEvents();
  EXPECT_EQ(runtime.frameRate(), 24);
  EXPECT_EQ(game.s.kaitenflg.real(), 0);
  std::filesystem::remove_all(storage);
}

}  // namespace
