// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A game field by its name: what the save file, the scenario runner and the tests address.
#pragma once

#include <functional>
#include <string>

#include "state/value.h"

namespace sprout {

enum class FieldType { Integer, Real };

struct Field {
  std::string name;
  Value* value;  // where the value is kept; null for a named state (then get and set)
  FieldType type;
  // A named state under its field's name: the number it reads as and how a number sets it.
  std::function<Value()> get = {};
  std::function<void(Value)> set = {};

  Value read() const { return value ? *value : get(); }
  void write(Value v) const {
    if (value)
      *value = v;
    else
      set(v);
  }
};

}  // namespace sprout
