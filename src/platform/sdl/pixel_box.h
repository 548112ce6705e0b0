// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Boxes of output pixels and the few operations the canvas's redraws need on them.
#pragma once

#include <algorithm>

namespace platform::sdl {

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelBox&) const = default;
};

inline PixelBox inflate(const PixelBox& b, int by) {
  return {b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by};
}
inline bool overlap(const PixelBox& a, const PixelBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// Whether inner lies wholly within outer.
inline bool holds(const PixelBox& outer, const PixelBox& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// The smallest box holding both.
inline PixelBox unite(const PixelBox& a, const PixelBox& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
// What the two have in common (an empty box when nothing).
inline PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
inline long long area(const PixelBox& b) { return static_cast<long long>(b.w) * b.h; }

}  // namespace platform::sdl
