// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// How the fuzz targets show an input in a broken rule's message: printable bytes as they are,
// the others as \xNN; a long input by its start, its length and its end.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline std::string printableBytes(std::string_view part) {
  std::string out;
  for (unsigned char c : part) {
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

inline std::string shownBytes(std::string_view s) {
  if (s.size() <= 160) return "\"" + printableBytes(s) + "\"";
  return "\"" + printableBytes(s.substr(0, 100)) + "\" ... (" + std::to_string(s.size()) +
         " bytes) ... \"" + printableBytes(s.substr(s.size() - 40)) + "\"";
}
