// A game field by its name: what the save file, the scenario runner and the tests address.
#pragma once

#include <string>

#include "state/value.h"

namespace sprout {

enum class FieldType { Integer, Real };

struct Field {
  std::string name;
  Value* value;
  FieldType type;
};

}  // namespace sprout
