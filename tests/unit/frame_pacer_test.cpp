// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The pacer holds each frame of an animation so that it is on the screen a fixed time after its
// beat: it learns how long a present of a given size takes from the presents it was told of.
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::sdl::FramePacer;

constexpr double kLatency = 3;

struct Seen {
  long pixels;
  double ms;
};

TEST(FramePacer, TheCostOfAPresentIsLearnedFromTheLatestOnes) {
  struct Case {
    std::string what;
    std::vector<Seen> presents;
    long asked;
    double expected;
  } cases[] = {
      {"nothing seen yet: no cost", {}, 614400, 0},
      {"one size only: what it took, at any size", {{614400, 0.6}, {614400, 0.6}}, 20000, 0.6},
      {"two sizes: the line through them",
       {{100000, 0.25}, {500000, 0.45}, {100000, 0.25}, {500000, 0.45}},
       1000000,
       0.7},
      {"the larger took less: no cost falling with the size, the mean (the older counting less)",
       {{100000, 0.5}, {600000, 0.3}},
       1000000,
       (0.5 * 0.9 + 0.3) / 1.9},
      {"one slower than the latency is left out",
       {{614400, 0.6}, {614400, 10.0}, {614400, 0.6}},
       614400,
       0.6},
      {"never more than the latency", {{10000, 0.1}, {20000, 2.9}}, 614400, kLatency},
      {"an empty present is left out", {{614400, 0.6}, {0, 2.0}}, 614400, 0.6},
  };
  for (const Case& c : cases) {
    FramePacer pacer(kLatency);
    for (const Seen& s : c.presents) pacer.presented(s.pixels, s.ms);
    EXPECT_NEAR(pacer.cost(c.asked), c.expected, 1e-9) << c.what;
    EXPECT_NEAR(pacer.presentAt(1000, c.asked), 1000 + kLatency - c.expected, 1e-9) << c.what;
  }
}

TEST(FramePacer, FollowsPresentsThatBecomeSlower) {
  FramePacer pacer(kLatency);
  for (int i = 0; i < 40; ++i) pacer.presented(614400, 0.3);
  ASSERT_NEAR(pacer.cost(614400), 0.3, 1e-9);
  // The window grew, or the machine got busier: the old presents soon count for little.
  for (int i = 0; i < 40; ++i) pacer.presented(614400, 0.9);
  EXPECT_NEAR(pacer.cost(614400), 0.9, 0.01);
}

}  // namespace
