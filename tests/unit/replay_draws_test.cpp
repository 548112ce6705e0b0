// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The catch-up fetches its draws in blocks, yet takes from the random source exactly the draws,
// in the order and number, that one call for each would: a kind roll is the draw right after
// its plot's sprout draw, and nothing is drawn beyond the last pass.
#include <gtest/gtest.h>

#include <vector>

#include "growth_fixture.h"
#include "simulation/catch_up.h"
#include "state/tables.h"

namespace sprout {
namespace {

using sprout::testing::Rules;

constexpr double kMiss = 0.1;   // 0.2 against odds 2: no hit
constexpr double kHit = 0.75;   // 1.5 against odds 2: a hit
constexpr double kLeft = 0.33;  // left in the queue after the replay

TEST(ReplayDraws, BlocksTakeTheDrawsOneCallEachWould) {
  struct Case {
    const char* what;
    bool withering;
    double seconds;
    std::vector<double> draws;      // the queue, in order
    long long wantDraws;            // taken from the source
    std::vector<double> wantPlots;  // plots 1..27 after it
  };
  const int plots = tables::kPlots;
  std::vector<double> empty(plots, 0), sevens(plots, 7);
  // Two sprouting passes: plot 3 hits in the first (its kind roll 0: kind 1), plot 27 in the
  // second (kind roll 0.5: floor(0.5 * 857) = 428, kind 1); every other draw misses.
  std::vector<double> sprouting(2 * plots + 2, kMiss);
  sprouting[2] = kHit;
  sprouting[3] = 0;
  sprouting[plots + 1 + 26] = kHit;
  sprouting[plots + 1 + 27] = 0.5;
  sprouting.push_back(kLeft);
  std::vector<double> sprouted = empty;
  sprouted[2] = 1;
  sprouted[26] = 1;
  // A sprout on plot 1 on every pass but the garden fills only after 27 passes: 27 * 28 draws.
  std::vector<double> filling;
  for (int pass = 0; pass < plots; ++pass) {
    for (int n = 0; n < plots; ++n) filling.push_back(n == pass ? kHit : kMiss);
    filling.insert(filling.begin() + static_cast<long>(filling.size()) - (plots - pass - 1), 0);
  }
  filling.push_back(kLeft);
  std::vector<double> full(plots, 1);
  // Withering: every plot withers in the first pass, so the replay stops after 27 draws.
  std::vector<double> withering(plots, kHit);
  withering.push_back(kLeft);
  std::vector<double> withered(plots, 3);
  const Case cases[] = {
      {"a kind roll is the draw after its sprout draw", false, 2, sprouting, 2 * plots + 2,
       sprouted},
      {"the replay stops on the pass that fills the garden", false, 100, filling,
       static_cast<long long>(plots) * (plots + 1), full},
      {"a withering pass draws once for each plot", true, 100, withering, plots, withered},
  };
  for (const Case& c : cases) {
    Rules r;
    const std::vector<double>& start = c.withering ? sevens : empty;
    for (int n = 1; n <= plots; ++n) r.state.plots[n] = start[static_cast<std::size_t>(n - 1)];
    r.state.sproutOdds = 2;
    r.state.witherOdds = 2;
    r.state.rank = 857;
    r.random.queue.assign(c.draws.begin(), c.draws.end());
    if (c.withering)
      replayWithering(r.growth, c.seconds);
    else
      replaySprouting(r.growth, c.seconds);
    EXPECT_EQ(r.random.draws, c.wantDraws) << c.what;
    ASSERT_FALSE(r.random.queue.empty()) << c.what;
    EXPECT_EQ(r.random.queue.front(), kLeft) << c.what;
    for (int n = 1; n <= plots; ++n)
      EXPECT_EQ(r.state.plots[n].real(), c.wantPlots[static_cast<std::size_t>(n - 1)])
          << c.what << ", plot " << n;
  }
}

}  // namespace
}  // namespace sprout
