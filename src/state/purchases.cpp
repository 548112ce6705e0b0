// The purchasable values' defaults and names.
#include "state/purchases.h"

namespace sprout {

namespace {

// Level 1 is owned from the start and the rest are not; element 0 stays unset, as the arrays count
// from 1.
template <std::size_t N>
void fillOwned(std::array<Value, N>& flags) {
  flags[1] = 1;
  for (std::size_t i = 2; i < N; ++i) flags[i] = 0;
}

}  // namespace

// The order is fixed by kPointsEnd, kStaffEnd and kPurchasesEnd: 1 for the points, 39 for rank and
// staff, 3 for the item. Progress::savedFields cuts the list at these places, so a field added
// here needs them changed too.
void addPurchaseFields(std::vector<Field>& out, const std::string& prefix, Purchases& p) {
  auto add = [&](const char* name, Value& v) {
    out.push_back({prefix + name, &v, FieldType::Integer});
  };
  add("point", p.point);
  add("imanorank", p.imanorank);
  add("senzokuhisyo", p.senzokuhisyo);
  // Unlike the lambda, addIndexedFields adds no prefix itself, so it goes in with the base name.
  addIndexedFields(out, prefix + "hisyokounyuu", p.hisyokounyuu, 4);
  add("kyoukan", p.kyoukan);
  addIndexedFields(out, prefix + "kyoukankounyuu", p.kyoukankounyuu, tables::kLevels);
  add("sisetu", p.sisetu);
  addIndexedFields(out, prefix + "sisetukounyuu", p.sisetukounyuu, tables::kLevels);
  add("situtyou", p.situtyou);
  addIndexedFields(out, prefix + "situtyoukounyuu", p.situtyoukounyuu, tables::kLevels);
  add("itema", p.itema);
  add("itemno", p.itemno);
  add("itemflg", p.itemflg);
}

Purchases Purchases::defaults() {
  Purchases p;
  p.point = 0;
  p.imanorank = tables::kRanks[1];
  p.senzokuhisyo = 1;
  fillOwned(p.hisyokounyuu);
  p.kyoukan = 1;
  fillOwned(p.kyoukankounyuu);
  p.sisetu = 1;
  fillOwned(p.sisetukounyuu);
  p.situtyou = 1;
  fillOwned(p.situtyoukounyuu);
  // The value an expired item also falls back to; it adds no bonus while itemflg is 0.
  p.itema = 5;
  p.itemno = 0;
  p.itemflg = 0;
  return p;
}

}  // namespace sprout
