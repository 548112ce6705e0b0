// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The time left of the growth run in words, at the edges that change its form.
#include "screens/main/run_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/art.h"

namespace sprout {
namespace {

TEST(RunTimeText, WritesTheTimeLeftInTheArtsWords) {
  rt::Art art;
  std::string error = rt::loadArtFolder(SPROUT_ASSET_DIR "/art", art);
  ASSERT_EQ(error, "");
  const struct {
    double msLeft;
    const char* text;
  } cases[] = {
      {NAN, "Pick a run"},  // no run was ever chosen
      {-5000, "Run over"},  // past the deadline
      {0, "Run over"},      // at it
      {1, "0:01 left"},     // a part of a second counts as one
      {59000, "0:59 left"},
      {754000, "12:34 left"},
      {3599000, "59:59 left"},
      {3599001, "1 h 00 m left"},  // counted up to a whole hour
      {3600000, "1 h 00 m left"},
      {7500000, "2 h 05 m left"},
      {8 * 3600000.0, "8 h 00 m left"},
      {1e18, "277,777,777 h 46 m left"},  // a deadline far off (an edited save) stays whole
  };
  for (const auto& c : cases) EXPECT_EQ(runTimeText(c.msLeft, art), c.text) << c.msLeft;
}

}  // namespace
}  // namespace sprout
