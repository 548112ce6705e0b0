// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The values the council can change: points, rank, the staff tracks with their owned flags and the
// item boost. The game holds them twice: live (in the saved progress) and staged (the council's
// working copy), so taking and committing the copy are one assignment each.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "state/field.h"
#include "state/tables.h"
#include "state/value.h"

namespace sprout {

// Each member's save key is in addPurchaseFields (the staged copy's with "tmp" before it).
struct Purchases {
  Value point;
  Value rank;  // imanorank
  // Staff tracks: the choice in use and the owned flags ([1..4] and [1..10]).
  Value secretary;                                           // senzokuhisyo
  std::array<Value, 5> secretaryOwned{};                     // hisyokounyuu1..4
  Value instructor;                                          // kyoukan
  std::array<Value, tables::kLevels + 1> instructorOwned{};  // kyoukankounyuu1..10
  Value facility;                                            // sisetu
  std::array<Value, tables::kLevels + 1> facilityOwned{};    // sisetukounyuu1..10
  Value roomChief;                                           // situtyou
  std::array<Value, tables::kLevels + 1> roomChiefOwned{};   // situtyoukounyuu1..10
  // Item boost: the item (itema), its counted rolls (itemno) and whether it is in force
  // (itemflg).
  Value item, itemUses, itemInForce;

  // The start-up values: 0 points, rank 1, the first secretary and level 1 of each track owned
  // and in use, no item.
  static Purchases defaults();

  // Makes every choice in use an owned one, as the council's pages draw them: a hand-made file
  // may name a secretary or level that is not owned, or one that does not exist. A choice in
  // range becomes owned; any other falls back to the first, which is always owned. The pages
  // mend a copy for drawing only: the staged values stay as the file had them, so a choice the
  // player does not make is committed unchanged and one not owned must still be bought.
  void mendChoices();
};

// The purchasable values' fields under their names with a prefix ("" live, "tmp" staged), in this
// order: the points; the rank and the staff tracks; the item.
inline constexpr std::size_t kPointsEnd = 1, kStaffEnd = 40, kPurchasesEnd = 43;
void addPurchaseFields(std::vector<Field>& out, const std::string& prefix, Purchases& p);

// Fields base1 .. base<count> of an array indexed from 1.
template <std::size_t N>
void addIndexedFields(std::vector<Field>& out, const std::string& base, std::array<Value, N>& a,
                      int count) {
  for (int n = 1; n <= count; ++n)
    out.push_back({base + std::to_string(n), &a[static_cast<std::size_t>(n)], FieldType::Integer});
}

}  // namespace sprout
