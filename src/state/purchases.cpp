// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The purchasable values' defaults and names.
#include "state/purchases.h"

namespace sprout {

namespace {

// Element 0 is left as it was, since the flags count from 1; an array of 5 gets 1, 0, 0, 0 in
// [1..4].
template <std::size_t N>
void fillOwned(std::array<Value, N>& flags) {
  flags[1] = 1;
  for (std::size_t i = 2; i < N; ++i) flags[i] = 0;
}

}  // namespace

// The order must agree with kPointsEnd, kStaffEnd and kPurchasesEnd: 1 for the points, then rank 1
// + secretary 5 + three tracks of 11 = 39 more to 40, then 3 to 43. The fields point into p, so p
// must outlive them.
void addPurchaseFields(std::vector<Field>& out, const std::string& prefix, Purchases& p) {
  auto add = [&](const char* name, Value& v) {
    out.push_back({prefix + name, &v, FieldType::Integer});
  };
  add("point", p.point);
  add("imanorank", p.rank);
  add("senzokuhisyo", p.secretary);
  addIndexedFields(out, prefix + "hisyokounyuu", p.secretaryOwned, 4);
  add("kyoukan", p.instructor);
  addIndexedFields(out, prefix + "kyoukankounyuu", p.instructorOwned, tables::kLevels);
  add("sisetu", p.facility);
  addIndexedFields(out, prefix + "sisetukounyuu", p.facilityOwned, tables::kLevels);
  add("situtyou", p.roomChief);
  addIndexedFields(out, prefix + "situtyoukounyuu", p.roomChiefOwned, tables::kLevels);
  add("itema", p.item);
  add("itemno", p.itemUses);
  add("itemflg", p.itemInForce);
}

namespace {

// With N = 11, a choice of 3 stays and becomes owned, while 0, 12, 2.5 or an unset value (NaN
// equals nothing) matches no n and becomes 1.
template <std::size_t N>
void mendChoice(Value& inUse, std::array<Value, N>& owned) {
  owned[1] = 1;
  for (std::size_t n = 1; n < N; ++n) {
    if (inUse == static_cast<double>(n)) {
      owned[n] = 1;
      return;
    }
  }
  inUse = 1;
}

}  // namespace

void Purchases::mendChoices() {
  mendChoice(secretary, secretaryOwned);
  mendChoice(instructor, instructorOwned);
  mendChoice(facility, facilityOwned);
  mendChoice(roomChief, roomChiefOwned);
}

Purchases Purchases::defaults() {
  Purchases p;
  p.point = 0;
  // The rank is the roll bound 857, not the level number.
  p.rank = tables::kRanks[1];
  p.secretary = 1;
  fillOwned(p.secretaryOwned);
  p.instructor = 1;
  fillOwned(p.instructorOwned);
  p.facility = 1;
  fillOwned(p.facilityOwned);
  p.roomChief = 1;
  fillOwned(p.roomChiefOwned);
  p.item = 5;
  p.itemUses = 0;
  p.itemInForce = 0;
  return p;
}

}  // namespace sprout
