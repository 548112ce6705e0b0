// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The window's settings (its size, its place, fullscreen) as the settings file keeps them, read
// with their checks, and where a window of those settings opens on the displays there are. Plain
// logic, apart from the window itself, so that it runs in the unit tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace platform {

// The window as the settings keep it: its size and the place of its frame while it is a window
// (kept while it is fullscreen too, so that leaving fullscreen gives it back), and whether it is
// fullscreen. Sizes are those of the inside of the window, in screen pixels.
struct WindowSettings {
  static constexpr int kDefaultWidth = 960, kDefaultHeight = 640;  // the stage's own size
  static constexpr int kMinWidth = 240, kMinHeight = 160;          // a quarter of it
  static constexpr int kMaxSide = 16384;
  static constexpr int kMostPlace = 32767;  // the X server's coordinates are 16 bits

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  bool placed = false;  // x and y are known
  int x = 0, y = 0;     // the top-left corner of the frame, in desktop coordinates
  bool fullscreen = false;

  bool operator==(const WindowSettings&) const = default;
};

// The names in the settings file.
inline constexpr const char* kWindowWidth = "window_width";
inline constexpr const char* kWindowHeight = "window_height";
inline constexpr const char* kWindowX = "window_x";
inline constexpr const char* kWindowY = "window_y";
inline constexpr const char* kWindowFullscreen = "window_fullscreen";

// The window settings kept in settings. A value that is not a whole number in its range (sizes
// kMinWidth/kMinHeight to kMaxSide, places within +-kMostPlace) or a fullscreen that is not 0 or 1
// is ignored with one debug line ("設定無視 NAME=VALUE"), and the default is used in its place. The
// place counts only when both of its values do.
WindowSettings readWindowSettings(const rt::Settings& settings, const rt::Log& log);
// The values to keep for a window (the place only when it is known).
std::map<std::string, std::string> windowSettingsValues(const WindowSettings& window);

// A rectangle on the desktop.
struct DesktopBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DesktopBox&) const = default;
};
struct WindowPlace {
  int display = -1;  // the index in the list given to placeWindow, -1 when it was empty
  DesktopBox box;    // the inside of the window (its frame's corner at box.x, box.y)
};
// Where a window of these settings opens, given the usable area of each display there is now:
// at its own place when that lies on a display (the one holding the centre of the window) with
// room for it, moved inside that display when it sticks out; otherwise centred on the first
// display with room for the size; with none, shrunk to fit the largest display and centred there.
// Never bigger than the display it opens on. With no displays the size alone is kept.
WindowPlace placeWindow(const WindowSettings& window, const std::vector<DesktopBox>& displays);

}  // namespace platform
