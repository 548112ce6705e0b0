// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The draw-list diff: from two redraws' lists of copies, the boxes of the output to redraw, or
// none when the change is better drawn whole.
#include "platform/sdl/draw_list_diff.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::sdl::changedBoxes;
using platform::sdl::DiffLimits;
using platform::sdl::ListedCopy;
using platform::sdl::PixelBox;

// A backdrop picture over the whole 960 x 640 output, and two small ones.
const ListedCopy kBack{1, {0, 0, 960, 640}};
const ListedCopy kCard{2, {100, 100, 50, 40}};
const ListedCopy kLamp{3, {700, 300, 20, 20}};

ListedCopy moved(ListedCopy c, int dx, int dy) {
  c.box.x += dx;
  c.box.y += dy;
  return c;
}
ListedCopy withAlpha(ListedCopy c, int alpha) {
  c.alpha = alpha;
  return c;
}
// One pixel wider on every side: the redraw's margin for the rounding of a place.
PixelBox around(const PixelBox& b) { return {b.x - 1, b.y - 1, b.w + 2, b.h + 2}; }

struct Case {
  std::string name;
  std::vector<ListedCopy> earlier, now;
  std::optional<std::vector<PixelBox>> boxes;  // nothing: drawn whole
  int mostEdits = 200;
};

std::vector<ListedCopy> many(int n) {
  std::vector<ListedCopy> list{kBack};
  for (int i = 0; i < n; ++i) list.push_back({100u + static_cast<unsigned>(i), {i * 3, 600, 2, 2}});
  return list;
}

const std::vector<Case> kCases = {
    {"nothing changed", {kBack, kCard, kLamp}, {kBack, kCard, kLamp}, std::vector<PixelBox>{}},
    {"a picture moved: where it was and where it is",
     {kBack, kCard},
     {kBack, moved(kCard, 400, 300)},
     std::vector<PixelBox>{around(kCard.box), around(moved(kCard, 400, 300).box)}},
    {"a picture added",
     {kBack, kCard},
     {kBack, kCard, kLamp},
     std::vector<PixelBox>{around(kLamp.box)}},
    {"a picture removed",
     {kBack, kCard, kLamp},
     {kBack, kLamp},
     std::vector<PixelBox>{around(kCard.box)}},
    {"a picture's alpha changed",
     {kBack, kCard, kLamp},
     {kBack, withAlpha(kCard, 128), kLamp},
     std::vector<PixelBox>{around(kCard.box)}},
    {"overlapping changes drawn as one box",
     {kBack},
     {kBack, kCard, moved(kCard, 30, 20)},
     std::vector<PixelBox>{{99, 99, 82, 62}}},
    {"a change over most of the output is drawn whole",
     {kBack, kCard},
     {ListedCopy{9, {0, 0, 960, 640}}, kCard},
     std::nullopt},
    {"more changes than mostEdits are drawn whole", many(0), many(10), std::nullopt, 5},
};

class DrawListDiff : public ::testing::TestWithParam<Case> {};

TEST_P(DrawListDiff, GivesTheBoxesToRedraw) {
  const Case& c = GetParam();
  DiffLimits limits;
  limits.reach = 4;
  limits.outputW = 960;
  limits.outputH = 640;
  limits.mostEdits = c.mostEdits;
  std::optional<std::vector<PixelBox>> got = changedBoxes(c.earlier, c.now, limits);
  ASSERT_EQ(got.has_value(), c.boxes.has_value()) << c.name;
  if (!got) return;
  ASSERT_EQ(got->size(), c.boxes->size()) << c.name;
  for (const PixelBox& want : *c.boxes) {
    bool found = false;
    for (const PixelBox& b : *got) found = found || b == want;
    EXPECT_TRUE(found) << c.name << ": no box " << want.x << "," << want.y << " " << want.w << "x"
                       << want.h;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, DrawListDiff, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n;
                           for (char ch : info.param.name)
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

// A stretched picture that a redraw's clip would cut is redrawn whole: stretched from a part of
// its texture it would not give the same pixels.
TEST(DrawListDiffRules, AStretchedPictureTouchedByAChangeIsTakenWhole) {
  ListedCopy stretched{5, {200, 200, 100, 100}, 255, true};
  ListedCopy dot{6, {290, 250, 4, 4}};
  DiffLimits limits{4, 960, 640};
  auto got = changedBoxes({kBack, stretched}, {kBack, stretched, dot}, limits);
  ASSERT_TRUE(got.has_value());
  ASSERT_EQ(got->size(), 1u);
  EXPECT_TRUE(platform::sdl::holds((*got)[0], around(stretched.box)));
}

// Many scattered changes are drawn as at most mostBoxes boxes, which still hold every change.
TEST(DrawListDiffRules, ManyChangesAreMergedToTheMostBoxes) {
  std::vector<ListedCopy> earlier{kBack}, now{kBack};
  for (int i = 0; i < 12; ++i) now.push_back({200u + i, {i * 80, (i % 3) * 200, 4, 4}});
  DiffLimits limits{4, 960, 640};
  limits.mostBoxes = 8;
  auto got = changedBoxes(earlier, now, limits);
  ASSERT_TRUE(got.has_value());
  EXPECT_LE(got->size(), 8u);
  for (std::size_t i = 1; i < now.size(); ++i) {
    bool held = false;
    for (const PixelBox& b : *got) held = held || platform::sdl::holds(b, around(now[i].box));
    EXPECT_TRUE(held) << "change " << i;
  }
}

}  // namespace
