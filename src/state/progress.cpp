// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The saved progress: its defaults and its fields in the save file's order.
#include "state/progress.h"

namespace sprout {

void Progress::setDefaults() {
  *this = Progress{};  // every field unset first
  purchases() = Purchases::defaults();
  for (int n = 1; n <= kPlots; ++n) plots[n] = 0;
  for (int n = 1; n <= kKinds; ++n) foundKinds[n] = 0;
  cleared = 0;
}

std::vector<Field> Progress::savedFields() {
  Progress& p = *this;
  std::vector<Field> purchases;
  purchases.reserve(kPurchasesEnd);
  addPurchaseFields(purchases, "", p);
  // The file's order: the plots, the points, the run's timing, the rank and the staff, the found
  // flags, the item and the clear flag.
  std::vector<Field> out;
  out.reserve(104);
  addIndexedFields(out, "k", p.plots, kPlots);
  out.insert(out.end(), purchases.begin(), purchases.begin() + kPointsEnd);
  out.push_back({"timhouti", &p.awaySince, FieldType::Real});
  out.push_back({"hun", &p.runDeadline, FieldType::Real});
  out.push_back({"timeset", &p.runDuration, FieldType::Integer});
  out.insert(out.end(), purchases.begin() + kPointsEnd, purchases.begin() + kStaffEnd);
  addIndexedFields(out, "seito", p.foundKinds, kKinds);
  out.insert(out.end(), purchases.begin() + kStaffEnd, purchases.end());
  out.push_back({"kuriaflg", &p.cleared, FieldType::Integer});
  return out;
}

}  // namespace sprout
