// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A game value: a number or unset, with the comparison, conversion and printing rules that the
// save file, the debug log and the elapsed-time split rely on.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace sprout {

class Value {
 public:
  constexpr Value() = default;                      // unset
  constexpr Value(double v) : v_(v), set_(true) {}  // NOLINT(google-explicit-constructor)

  static constexpr Value unset() { return Value(); }

  constexpr bool isSet() const { return set_; }
  // Unset reads as NaN in arithmetic, so every ordering or equality comparison with it is false.
  constexpr double real() const { return v_; }
  constexpr operator double() const { return real(); }  // NOLINT(google-explicit-constructor)

  // Integer conversion: cut toward zero and wrapped to 32 bits; unset, NaN and infinities give 0.
  std::int32_t toInt() const;

  // "undefined" for unset, "NaN", whole numbers as plain digits, other reals in the shortest form
  // that reads back as the same value.
  std::string text() const;

 private:
  double v_ = std::numeric_limits<double>::quiet_NaN();  // NaN while unset
  bool set_ = false;
};

// Wraps a real to a 32-bit integer the way the save-file reader does (toward zero, modulo 2^32).
std::int32_t wrapToInt32(double v);

// Number formatting shared by Value::text and the debug log.
std::string numberText(double v);

// The shortest decimal digits that read back as a finite, positive v, and the power of ten of the
// first: v reads back from d1.d2d3... times 10^exp10. From the C++ library's conversion where it
// has one for doubles; else shortestDigitsBySearch.
struct ShortestDigits {
  char digits[24];
  int count = 0;
  int exp10 = 0;
};
ShortestDigits shortestDigits(double v);
// The same found by printing 1 to 17 digits, nearest and the next ones either side of v, until one
// reads back as v: for C++ libraries without a shortest conversion of doubles.
ShortestDigits shortestDigitsBySearch(double v);

// Parses the text of a save-file value. Integer fields: decimal, surrounding white space ignored,
// empty is 0, not-a-number is 0, cut toward zero and wrapped. Real fields: the same without
// cutting; not-a-number text gives NaN.
double parseReal(std::string_view text);
std::int32_t parseInt(std::string_view text);

}  // namespace sprout
