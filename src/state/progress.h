// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The saved progress: everything the save file holds. The purchasable values, the 27 plots, the
// found flags and the timing of the growth run.
#pragma once

#include <array>
#include <vector>

#include "state/field.h"
#include "state/purchases.h"
#include "state/tables.h"
#include "state/value.h"

namespace sprout {

// Indexed fields are arrays indexed from 1 (element 0 is unused), so plots[n] is the save key
// "k<n>".
struct Progress : Purchases {
  static constexpr int kPlots = tables::kPlots;
  static constexpr int kKinds = tables::kKinds;
  static constexpr int kLevels = tables::kLevels;

  // Saved as k1..k27: 0 empty, 1..30 a kind (3 is also withered).
  std::array<Value, kPlots + 1> plots{};
  std::array<Value, kKinds + 1> foundKinds{};  // seito1..seito30: found flags
  Value awaySince;    // timhouti: when the time away began (ms since the epoch)
  Value runDeadline;  // hun: the run's deadline (ms since the epoch)
  Value runDuration;  // timeset: the run's duration 1..5, 0 when over
  Value cleared;      // kuriaflg: the game has been cleared

  Purchases& purchases() { return *this; }
  const Purchases& purchases() const { return *this; }

  // Empty plots, nothing found, the purchases' defaults; the timing unset.
  void setDefaults();
  // The 104 saved fields in the save file's order.
  std::vector<Field> savedFields();
};

}  // namespace sprout
