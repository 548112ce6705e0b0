// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// GameState: every value of the game, by role: the saved progress, the council's staged copy of
// the purchasable values, the session's working values and the pages' state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/field.h"
#include "state/progress.h"
#include "state/purchases.h"
#include "state/session.h"
#include "state/value.h"

namespace sprout {

struct GameState : Progress, Session, ScreenState {
  Purchases staged;  // saved nowhere; its fields are the "tmp" twins of the purchases'

  // The start-up defaults of every part; fields without a default become unset.
  void setDefaults();

  // The council's way in: the staged copy starts as the live values, as they are.
  void takeStagedCopy();
  // A pull's points: on the score, and counted for the commit while the staged copy is open.
  void addPulledPoints(double points);
  // The commit after the way back: the staged values become the live ones, points pulled since
  // the return are kept on top (within the score cap), an item the visit did not buy stays as
  // the replay left it, and the commit is marked done.
  void commitStagedCopy();

  using Field = sprout::Field;
  // Every field by its game name (k1..k27, point, tmpkyoukan, loop1, ...), the saved ones first.
  std::vector<Field> fields();
  // A field by name, or none.
  std::optional<Field> field(std::string_view name);
};

}  // namespace sprout
