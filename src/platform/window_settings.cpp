// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Reading the window's settings and placing the window on the displays.
#include "platform/window_settings.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

// The whole number that text is and nothing else (no sign but a leading '-', no spaces).
bool wholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && at == end;
}

// A number setting within [low, high]: true with its value; false when it is not set, and also,
// with a debug line, when it is set to anything else.
bool readNumber(const rt::Settings& settings, const rt::Log& log, const char* name, int low,
                int high, int& out) {
  std::string text = settings.get(name);
  if (text.empty()) return false;
  int value = 0;
  if (!wholeNumber(text, value) || value < low || value > high) {
    log(std::string("設定無視 ") + name + "=" + text);
    return false;
  }
  out = value;
  return true;
}

int centred(int start, int room, int size) { return start + (room - size) / 2; }

bool holds(const DesktopBox& display, int w, int h) { return w <= display.w && h <= display.h; }

bool contains(const DesktopBox& d, int x, int y) {
  return x >= d.x && x < d.x + d.w && y >= d.y && y < d.y + d.h;
}

}  // namespace

WindowSettings readWindowSettings(const rt::Settings& settings, const rt::Log& log) {
  WindowSettings w;
  using W = WindowSettings;
  readNumber(settings, log, kWindowWidth, W::kMinWidth, W::kMaxSide, w.width);
  readNumber(settings, log, kWindowHeight, W::kMinHeight, W::kMaxSide, w.height);
  int x = 0, y = 0;
  // Both read, so that each bad value has its line.
  bool hasX = readNumber(settings, log, kWindowX, -W::kMostPlace, W::kMostPlace, x);
  bool hasY = readNumber(settings, log, kWindowY, -W::kMostPlace, W::kMostPlace, y);
  if (hasX && hasY) {
    w.placed = true;
    w.x = x;
    w.y = y;
  }
  int full = 0;
  if (readNumber(settings, log, kWindowFullscreen, 0, 1, full)) w.fullscreen = full == 1;
  return w;
}

std::map<std::string, std::string> windowSettingsValues(const WindowSettings& window) {
  std::map<std::string, std::string> values{
      {kWindowWidth, std::to_string(window.width)},
      {kWindowHeight, std::to_string(window.height)},
      {kWindowFullscreen, window.fullscreen ? "1" : "0"},
  };
  if (window.placed) {
    values[kWindowX] = std::to_string(window.x);
    values[kWindowY] = std::to_string(window.y);
  }
  return values;
}

WindowPlace placeWindow(const WindowSettings& window, const std::vector<DesktopBox>& displays) {
  WindowPlace place;
  place.box = {window.x, window.y, window.width, window.height};
  if (displays.empty()) return place;
  int w = window.width, h = window.height;
  auto centreOn = [&](int index, int width, int height) {
    const DesktopBox& d = displays[static_cast<std::size_t>(index)];
    place.display = index;
    place.box = {centred(d.x, d.w, width), centred(d.y, d.h, height), width, height};
    return place;
  };
  if (window.placed) {
    for (std::size_t i = 0; i < displays.size(); ++i) {
      const DesktopBox& d = displays[i];
      if (!contains(d, window.x + w / 2, window.y + h / 2)) continue;
      if (!holds(d, w, h)) break;  // its own display has no room for it now
      place.display = static_cast<int>(i);
      place.box.x = std::clamp(window.x, d.x, d.x + d.w - w);
      place.box.y = std::clamp(window.y, d.y, d.y + d.h - h);
      return place;
    }
  }
  for (std::size_t i = 0; i < displays.size(); ++i) {
    if (holds(displays[i], w, h)) return centreOn(static_cast<int>(i), w, h);
  }
  std::size_t largest = 0;
  for (std::size_t i = 1; i < displays.size(); ++i) {
    const DesktopBox& d = displays[i];
    const DesktopBox& best = displays[largest];
    if (static_cast<long long>(d.w) * d.h > static_cast<long long>(best.w) * best.h) largest = i;
  }
  const DesktopBox& d = displays[largest];
  if (d.w <= 0 || d.h <= 0) return place;  // no display could be read
  return centreOn(static_cast<int>(largest), std::min(w, d.w), std::min(h, d.h));
}

}  // namespace platform
