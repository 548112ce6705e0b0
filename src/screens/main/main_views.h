// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The views of the main screen that the game drives, looked up once per arrival of the screen
// rather than by name in every frame. They are also what the growth rules show through.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/runtime.h"
#include "simulation/growth.h"
#include "state/tables.h"

namespace sprout {

struct MainViews {
  // Per plot, [1..27]: the plot view, its harvest view and the kind the harvest view shows.
  std::array<rt::View*, tables::kPlots + 1> plots{};
  std::array<rt::View*, tables::kPlots + 1> harvests{};
  std::array<rt::View*, tables::kPlots + 1> harvestKinds{};
  // Per plot, [1..27]: the points a pull there added, rising over it, and the field they go in.
  std::array<rt::View*, tables::kPlots + 1> gains{};
  std::array<rt::View*, tables::kPlots + 1> gainAmounts{};
  std::array<rt::View*, 6> indicator{};  // min15, min30, hr1, hr3, hr8 as [1..5]
  rt::View* timeBar = nullptr;
  rt::View* timeLeft = nullptr;
  std::array<rt::View*, 6> runGlow{};  // behind the duration buttons, as [1..5]
  rt::View* loadingOverlay = nullptr;
  rt::View* score = nullptr;
  rt::View* secretary = nullptr;
  rt::View* instructor = nullptr;
  rt::View* facility = nullptr;
  rt::View* roomChief = nullptr;
  rt::View* item = nullptr;
  rt::View* itemLeft = nullptr;  // the item card's sprouts left
  rt::View* roster = nullptr;
  rt::View* bookButton = nullptr;
  rt::View* bookLock = nullptr;    // the caption under the Book button while the book is locked
  rt::View* bookGlow = nullptr;    // the Book button's pulse after a new find
  rt::View* ribbon = nullptr;      // the ribbon for a kind found the first time
  rt::View* ribbonKind = nullptr;  // its banner, posed at the kind it names

  // Looks the views up again when the screen's views have been made anew. A view missing from
  // the art resolves to a detached stand-in, so it is never null.
  void refresh(rt::Runtime& runtime);
  // Looks them up among other views (those of the screen drawn ahead).
  void lookUp(const rt::Runtime::ViewFinder& view);

 private:
  std::uint64_t generation_ = 0;
};

// A plot view's pose when the plot is empty: the one after the kinds'.
inline constexpr int kEmptyPlotPose = tables::kKinds + 1;

// The duration lamps with run lit (1..5; 0: none), on the screen or on views drawn ahead.
void showLamps(MainViews& v, int lit);

// The growth rules' outlet on the main screen: a plot's kind on its plot and harvest views, the
// time bar, the duration lamps.
class MainDisplay : public GrowthDisplay {
 public:
  explicit MainDisplay(rt::Runtime& runtime) : rt_(runtime) {}
  // The views, current for the screen shown.
  MainViews& views() {
    views_.refresh(rt_);
    return views_;
  }
  void showPlot(int plot, int kind) override;
  void showTimeBar(double width) override;
  void showDurationLamps(int lit) override;

 private:
  rt::Runtime& rt_;
  MainViews views_;
};

}  // namespace sprout
