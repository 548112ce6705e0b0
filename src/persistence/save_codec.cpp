// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The save file's text: URL-encoded name/value pairs of the saved fields.
#include "persistence/save_codec.h"

#include <limits>
#include <unordered_map>

namespace sprout {

std::string encodeSave(Progress& progress) {
  std::string text;
  text.reserve(2048);
  bool first = true;
  for (auto& f : progress.savedFields()) {
    if (!first) text += '&';
    first = false;
    text += f.name;
    text += '=';
    // Values are digits, signs, points and words; only the "+" of an exponent (1e+21 and up)
    // needs escaping, or it would read back as a blank.
    for (char c : f.value->text()) {
      if (c == '+')
        text += "%2B";
      else
        text += c;
    }
  }
  return text;
}

std::string urlDecode(const std::string& text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += c;  // a stray "%" stays as it is
    }
  }
  return out;
}

bool decodeSave(const std::string& text, Progress& progress) {
  if (text.empty()) return false;
  std::unordered_map<std::string, std::string> pairs;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('&', start);
    std::string pair = text.substr(start, end == std::string::npos ? end : end - start);
    std::size_t eq = pair.find('=');
    if (eq == std::string::npos) return false;  // not name/value pairs: change nothing
    pairs.emplace(urlDecode(pair.substr(0, eq)), urlDecode(pair.substr(eq + 1)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (auto& f : progress.savedFields()) {
    auto it = pairs.find(f.name);
    if (f.type == FieldType::Real)
      *f.value =
          it == pairs.end() ? std::numeric_limits<double>::quiet_NaN() : parseReal(it->second);
    else
      *f.value = it == pairs.end() ? 0 : parseInt(it->second);
  }
  return true;
}

}  // namespace sprout
