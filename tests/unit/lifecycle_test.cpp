// Going to the background drops the frame rate to 1 and sets the background flag; coming back
// restores 24 frames a second; a frame handler bound on the main screen keeps running meanwhile.
#include <gtest/gtest.h>

#include "headless_game.h"

namespace {

TEST(Lifecycle, BackgroundRunsAtOneFrameASecondAndForegroundAtTwentyFour) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  EXPECT_EQ(h.runtime->frameRate(), 24);
  h.runtime->focus(false);
  h.runtime->deliverEvents();
  EXPECT_EQ(h.runtime->frameRate(), 1);
  EXPECT_EQ(h.game->state().inBackground.real(), 1);
  EXPECT_TRUE(h.runtime->isBound(rt::Event::Frame, "sweepFrame"));
  h.runtime->focus(true);
  h.runtime->deliverEvents();
  EXPECT_EQ(h.runtime->frameRate(), 24);
  EXPECT_EQ(h.game->state().inBackground.real(), 0);
}

}  // namespace
