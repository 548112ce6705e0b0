// Defaults of the session and the pages, the staged copy, and every field by name.
#include "state/game_state.h"

namespace sprout {

void Session::setDefaults() {
  *this = Session{};
  sproutOdds = 2;
  witherOdds = 2;
  catchUpDue = 0;
  inBackground = 0;
  councilCommit = 0;
  pointerHeld = 0;
}

void ScreenState::setDefaults() {
  *this = ScreenState{};
  dialogState = 0;
}

void GameState::setDefaults() {
  Progress::setDefaults();
  staged = Purchases::defaults();
  Session::setDefaults();
  ScreenState::setDefaults();
}

void GameState::takeStagedCopy() {
  staged = purchases();
  staged.mendChoices();
  stagedOpen = true;
  pointsSinceReturn = 0;
  itemBought = false;
}

void GameState::addPulledPoints(double points) {
  point = point.real() + points;
  if (stagedOpen) pointsSinceReturn += points;
}

void GameState::commitStagedCopy() {
  Purchases live = purchases();
  purchases() = staged;
  double total = staged.point.real() + pointsSinceReturn;
  point = total > tables::kScoreCap ? tables::kScoreCap : total;
  if (!itemBought) {
    item = live.item;
    itemUses = live.itemUses;
    itemInForce = live.itemInForce;
  }
  councilCommit = 1;
  stagedOpen = false;
}

std::vector<Field> GameState::fields() {
  std::vector<Field> out = savedFields();
  addPurchaseFields(out, "tmp", staged);
  auto add = [&](const char* name, Value& v, FieldType t = FieldType::Integer) {
    out.push_back({name, &v, t});
  };
  add("timkidou", splitAt, FieldType::Real);
  add("loop1", sproutSeconds, FieldType::Real);
  add("loop2", witherSeconds, FieldType::Real);
  add("hasseikakuritu", sproutOdds);
  add("karerukakuritu", witherOdds);
  add("haneiflg", catchUpDue);
  add("kaitenflg", inBackground);
  add("gamenflg", councilCommit);
  add("mousedownflg", pointerHeld);
  add("sentaku", dialogState);
  add("tmp", secretaryPick);
  add("tmp2", instructorPick);
  add("tmp3", facilityPick);
  add("tmp4", roomChiefPick);
  add("tmp5", itemPick);
  add("imanopage", bookPage);
  add("imanobangou", bookEntry);
  add("imanokaisetu", helpPage);
  return out;
}

Value* GameState::field(std::string_view name, FieldType* type) {
  for (auto& f : fields()) {
    if (f.name == name) {
      if (type) *type = f.type;
      return f.value;
    }
  }
  return nullptr;
}

}  // namespace sprout
