// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Filling the art's words: a "{name}" in a text is a blank, replaced by the value given for that
// name; and numbers written with thousands separators, as the game's new texts write them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace rt {

// The text with each "{name}" that has a value replaced by it; a blank without one stays as it is.
std::string fillWords(const std::string& text,
                      std::initializer_list<std::pair<const char*, std::string>> values);

// 1159 as "1,159", -12345 as "-12,345".
std::string withThousands(long long n);

}  // namespace rt
