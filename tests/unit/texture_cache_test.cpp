// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The texture cache: least recently used first to go, within a budget of bytes and of items,
// never what the kept redraw used.
#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::sdl::Texture;
using platform::sdl::TextureCache;

// Textures without an SDL texture behind them: the cache only counts them.
Texture sized(int w, int h) {
  Texture t;
  t.w = w;
  t.h = h;
  return t;
}

struct Step {
  std::string key;
  int side = 0;  // add a side x side texture (4 bytes a pixel); 0: find the key
  std::uint64_t use = 0;
};
struct Case {
  std::string name;
  std::size_t budget, maxItems;
  std::vector<Step> steps;
  std::uint64_t keepUse;
  std::set<std::string> left;
  std::size_t usedByKept;  // the bytes of the textures the kept redraw used
};

// 10 x 10 textures take 400 bytes.
const std::vector<Case> kCases = {
    {"within the budget nothing goes",
     1200,
     10,
     {{"a", 10, 1}, {"b", 10, 2}, {"c", 10, 3}},
     3,
     {"a", "b", "c"},
     400},
    {"over the bytes the least recently used go first",
     800,
     10,
     {{"a", 10, 1}, {"b", 10, 2}, {"c", 10, 3}},
     3,
     {"b", "c"},
     400},
    {"a texture found again is recently used",
     800,
     10,
     {{"a", 10, 1}, {"b", 10, 2}, {"a", 0, 3}, {"c", 10, 3}},
     3,
     {"a", "c"},
     800},
    {"over the count of items",
     100000,
     2,
     {{"a", 10, 1}, {"b", 10, 2}, {"c", 10, 3}},
     3,
     {"b", "c"},
     400},
    {"what the kept redraw used stays, over the budget too",
     400,
     10,
     {{"a", 10, 1}, {"b", 10, 3}, {"c", 10, 3}},
     3,
     {"b", "c"},
     800},
};

class TextureCacheTrim : public ::testing::TestWithParam<Case> {};

TEST_P(TextureCacheTrim, KeepsWhatItShould) {
  const Case& c = GetParam();
  TextureCache cache(c.budget, c.maxItems);
  for (const Step& s : c.steps) {
    if (s.side > 0)
      ASSERT_NE(cache.add(s.key, sized(s.side, s.side), s.use), nullptr);
    else
      ASSERT_NE(cache.find(s.key, s.use), nullptr) << s.key;
  }
  cache.trim(c.keepUse);
  std::set<std::string> left;
  for (const char* k : {"a", "b", "c"})
    if (cache.has(k)) left.insert(k);
  EXPECT_EQ(left, c.left) << c.name;
  EXPECT_EQ(cache.bytes(), 400 * c.left.size()) << c.name;
  EXPECT_EQ(cache.bytesUsedBy(c.keepUse), c.usedByKept) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Budgets, TextureCacheTrim, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n;
                           for (char ch : info.param.name)
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

}  // namespace
