// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Filling the art's words and writing numbers with thousands separators.
#include "runtime/words.h"

#include <string_view>

namespace rt {

std::string fillWords(const std::string& text,
                      std::initializer_list<std::pair<const char*, std::string>> values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t open = text.find('{', at);
    std::size_t close = open == std::string::npos ? open : text.find('}', open);
    if (close == std::string::npos) {
      out.append(text, at, std::string::npos);
      break;
    }
    out.append(text, at, open - at);
    std::string_view name(text.data() + open + 1, close - open - 1);
    const std::string* value = nullptr;
    for (const auto& [n, v] : values)
      if (name == n) value = &v;
    if (value)
      out += *value;
    else
      out.append(text, open, close - open + 1);
    at = close + 1;
  }
  return out;
}

std::string withThousands(long long n) {
  // The magnitude as unsigned, so that the most negative number has one too.
  unsigned long long m =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  std::string digits = std::to_string(m);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

}  // namespace rt
