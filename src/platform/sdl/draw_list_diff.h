// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What changed between two redraws' lists of copies: the boxes of the output to draw again so
// that it shows the new list where it showed the old one. Pure logic, on the lists alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/pixel_box.h"

namespace platform::sdl {

// One copy of a picture onto the output, as a redraw's list holds it. Two copies of the same
// texture with the same box and alpha put the same pixels on the same place.
struct ListedCopy {
  std::uint64_t texture = 0;  // which texture (never the same number for two)
  PixelBox box;               // the output pixels it covers
  int alpha = 255;
  bool scaled = false;  // the texture is stretched to the box, not copied one to one
  bool operator==(const ListedCopy& o) const {
    return texture == o.texture && box == o.box && alpha == o.alpha;
  }
};

struct DiffLimits {
  int reach = 0;                 // how far outside a box its redraw's clip may reach, in pixels
  int outputW = 0, outputH = 0;  // the output's size
  int mostEdits = 200;           // more additions and removals than this: another screen
  std::size_t mostBoxes = 8;     // never more boxes than this (the closest are merged)
};

// The boxes to redraw for the output to show `now` where it showed `earlier` (none when nothing
// changed); nothing at all when the change is better drawn whole: more than mostEdits copies
// went or came, or the boxes would cover more than half the output.
//
// Only where a copy went or came do the copies over a pixel differ: elsewhere those kept cover it
// in the same order, and so give it the same colour. Each such copy's box, one pixel wider for the
// rounding of its place, is redrawn; boxes whose clips would meet are drawn as one; a stretched
// copy that a clip could cut is taken in whole (stretched from a part of its texture it would
// not give the same pixels).
std::optional<std::vector<PixelBox>> changedBoxes(const std::vector<ListedCopy>& earlier,
                                                  const std::vector<ListedCopy>& now,
                                                  const DiffLimits& limits);

// Which items of two lists a longest common subsequence leaves out: gone[i] for a[i] no longer
// there, added[j] for b[j] new (the items both keep appear in the same order in both). False,
// when it takes more than maxEdits removals and additions.
bool listDifferences(const std::vector<ListedCopy>& a, const std::vector<ListedCopy>& b,
                     int maxEdits, std::vector<char>& gone, std::vector<char>& added);

}  // namespace platform::sdl
