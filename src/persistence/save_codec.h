// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The save file's text: the 104 saved fields as URL-encoded name/value pairs in a fixed order.
#pragma once

#include <string>

#include "state/progress.h"

namespace sprout {

// The 104 pairs in the file's order, each value in its text form.
std::string encodeSave(Progress& progress);
// Sets the 104 fields from URL-encoded text (a missing integer field reads as 0, a missing real
// as NaN); false, and nothing changed, when the text is not name/value pairs.
bool decodeSave(const std::string& text, Progress& progress);
// URL decoding of one name or value ("+" is a blank, %XX a byte).
std::string urlDecode(const std::string& text);

}  // namespace sprout
