// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The time left of the growth run as the main screen writes it beside the time bar.
#pragma once

#include <string>

#include "runtime/art.h"

namespace sprout {

// "12:34 left" under an hour, "2 h 05 m left" from an hour up (seconds left counted up to the
// whole second), "Run over" once nothing is left, "Pick a run" when no run was ever chosen (NaN),
// in the art's words.
std::string runTimeText(double msLeft, const rt::Art& art);

}  // namespace sprout
