// Defaults of the session and the pages, the staged copy, and every field by name.
#include "state/game_state.h"

namespace sprout {

void Session::setDefaults() {
  *this = Session{};
  // Until real odds are computed, a denominator of 2 makes half of the draws hit.
  hasseikakuritu = 2;
  karerukakuritu = 2;
  haneiflg = 0;
  kaitenflg = 0;
  gamenflg = 0;
  mousedownflg = 0;
}

void ScreenState::setDefaults() {
  *this = ScreenState{};
  sentaku = 0;
}

void GameState::setDefaults() {
  // Each part is named explicitly, since a plain setDefaults() here would call this function
  // again.
  Progress::setDefaults();
  staged = Purchases::defaults();
  Session::setDefaults();
  ScreenState::setDefaults();
}

void GameState::takeStagedCopy() {
  staged = purchases();
  // The live points at this moment are the mark from which commitStagedCopy measures what was
  // pulled later.
  pointsAtCouncilEntry = point;
}

void GameState::commitStagedCopy() {
  // Must be worked out before the staged values overwrite the live points. With 100 points at
  // entry, 105 live now and 70 staged, the gain is 5 and the commit ends at 75.
  double pulledSinceReturn = point - pointsAtCouncilEntry;
  purchases() = staged;
  if (pulledSinceReturn > 0) point = point + pulledSinceReturn;
  gamenflg = 1;
}

// The entries point into this object, so they must not be used after it is gone.
std::vector<Field> GameState::fields() {
  std::vector<Field> out = savedFields();
  addPurchaseFields(out, "tmp", staged);
  auto add = [&](const char* name, Value& v, FieldType t = FieldType::Integer) {
    out.push_back({name, &v, t});
  };
  add("timkidou", timkidou, FieldType::Real);
  add("loop1", loop1, FieldType::Real);
  add("loop2", loop2, FieldType::Real);
  add("hasseikakuritu", hasseikakuritu);
  add("karerukakuritu", karerukakuritu);
  add("haneiflg", haneiflg);
  add("kaitenflg", kaitenflg);
  add("gamenflg", gamenflg);
  add("mousedownflg", mousedownflg);
  add("sentaku", sentaku);
  add("tmp", tmp);
  add("tmp2", tmp2);
  add("tmp3", tmp3);
  add("tmp4", tmp4);
  add("tmp5", tmp5);
  add("imanopage", imanopage);
  add("imanobangou", imanobangou);
  add("imanokaisetu", imanokaisetu);
  return out;
}

Value* GameState::field(std::string_view name, FieldType* type) {
  // The list is a temporary, but the pointer returned leads to the member itself and outlasts it.
  // When no name matches, type is left untouched.
  for (auto& f : fields()) {
    if (f.name == name) {
      if (type) *type = f.type;
      return f.value;
    }
  }
  return nullptr;
}

}  // namespace sprout
