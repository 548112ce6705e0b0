// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Defaults of the session and the pages, the staged copy, and every field by name.
#include "state/game_state.h"

namespace sprout {

namespace {

// A named state under a field's name: it reads as its enumerator's number, and a number sets the
// enumerator that has it (a number that none has is kept as it is, as the old flag kept it).
template <typename State>
void addState(std::vector<Field>& out, const char* name, State& state) {
  out.push_back({name, nullptr, FieldType::Integer,
                 [&state] { return Value(static_cast<double>(static_cast<std::int32_t>(state))); },
                 [&state](Value v) { state = static_cast<State>(v.toInt()); }});
}

}  // namespace

void Session::setDefaults() {
  *this = Session{};
  sproutOdds = 2;
  witherOdds = 2;
  completedRead = CompletedRead::None;
  inBackground = 0;
  councilCommit = CouncilCommit::None;
  sweep = Sweep::Idle;
}

void ScreenState::setDefaults() {
  *this = ScreenState{};
  dialogState = 0;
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
  councilCommit = CouncilCommit::Done;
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
  addState(out, "haneiflg", completedRead);
  add("kaitenflg", inBackground);
  addState(out, "gamenflg", councilCommit);
  addState(out, "mousedownflg", sweep);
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

std::optional<Field> GameState::field(std::string_view name) {
  for (auto& f : fields())
    if (f.name == name) return f;
  return std::nullopt;
}

}  // namespace sprout
