// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT
//
// Which video driver that SDL started lets the game open its window: a driver with a display
// always; one without (offscreen, dummy) only when SDL_VIDEODRIVER chose it, else the game
// cannot open a display and says which it tried.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_platform.h"

namespace {

TEST(DisplayTrouble, OnlyAChosenDriverRunsWithoutADisplay) {
  struct Case {
    const char* driver;
    const char* chosen;  // SDL_VIDEODRIVER
    const char* display;
    const char* wayland;
    const char* trouble;
  } cases[] = {
      {"x11", "", ":0", "", ""},
      {"wayland", "", "", "wayland-0", ""},
      {"KMSDRM", "", "", "", ""},  // the console is a display
      {"dummy", "dummy", "", "", ""},
      {"offscreen", "offscreen", "", "", ""},
      {"offscreen", "", "", "", "cannot open a display: DISPLAY and WAYLAND_DISPLAY are not set"},
      {"dummy", "", "", "", "cannot open a display: DISPLAY and WAYLAND_DISPLAY are not set"},
      {"evdev", "", "", "", "cannot open a display: DISPLAY and WAYLAND_DISPLAY are not set"},
      {"offscreen", "", ":7", "", "cannot open a display: the X display ':7' does not answer"},
      {"offscreen", "", "", "w-1",
       "cannot open a display: the Wayland display 'w-1' does not answer"},
      {"offscreen", "", ":7", "w-1",
       "cannot open a display: neither the X display ':7' nor the Wayland display 'w-1' answers"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::sdl::displayTrouble(c.driver, c.chosen, c.display, c.wayland), c.trouble)
        << c.driver << " chosen '" << c.chosen << "'";
}

}  // namespace
