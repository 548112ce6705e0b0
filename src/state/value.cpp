// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Conversion and printing rules of game values.
#include "state/value.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sprout {

std::int32_t wrapToInt32(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  // fmod keeps the exact remainder for any double, so no out-of-range cast can happen.
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

std::int32_t Value::toInt() const { return set_ ? wrapToInt32(v_) : 0; }

std::string numberText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  // Built in a buffer on the stack: the debug log prints a number for every draw of a catch-up,
  // and most texts fit in a string without a block of its own.
  char out[48];
  // A whole number below 2^53 (every count, time and kind) is exactly its digits: no shorter
  // decimal reads back as the same value, so the rule below gives them too.
  constexpr double kExactWhole = 9007199254740992.0;
  if (std::fabs(v) < kExactWhole && v == std::trunc(v)) {
    auto res = std::to_chars(out, out + sizeof out, static_cast<long long>(v));
    return std::string(out, res.ptr);
  }
  // Shortest round-trip digits and decimal exponent, then laid out like a script engine does:
  // plain digits up to 21 integer places, a fraction down to 6 leading zeros, else an exponent.
  char* o = out;
  if (v < 0) *o++ = '-';
  ShortestDigits sd = shortestDigits(std::fabs(v));
  const char* digits = sd.digits;
  int count = sd.count;
  int exp10 = sd.exp10;
  int n = exp10 + 1;  // position of the decimal point relative to the digits
  auto put = [&o](const char* from, int len) {
    std::memcpy(o, from, static_cast<std::size_t>(len));
    o += len;
  };
  auto zeros = [&o](int len) {
    std::memset(o, '0', static_cast<std::size_t>(len));
    o += len;
  };
  if (count <= n && n <= 21) {
    put(digits, count);
    zeros(n - count);
  } else if (0 < n && n <= 21) {
    put(digits, n);
    *o++ = '.';
    put(digits + n, count - n);
  } else if (-6 < n && n <= 0) {
    put("0.", 2);
    zeros(-n);
    put(digits, count);
  } else {
    *o++ = digits[0];
    if (count > 1) {
      *o++ = '.';
      put(digits + 1, count - 1);
    }
    *o++ = 'e';
    *o++ = n - 1 >= 0 ? '+' : '-';
    o = std::to_chars(o, out + sizeof out, std::abs(n - 1)).ptr;
  }
  return std::string(out, o);
}

namespace {

// Reads the digits and the exponent of printf's or to_chars' "d.ddde+XX" into d.
void readScientific(const char* p, const char* stop, ShortestDigits& d) {
  d.count = 0;
  for (; p < stop && *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  d.exp10 = 0;
  if (p < stop) {
    ++p;  // the 'e'
    if (p < stop && *p == '+') ++p;
    std::from_chars(p, stop, d.exp10);
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The digits one unit up or down in their last place (a carry or a borrow may change the
// exponent); false when there is nothing below.
bool stepDigits(ShortestDigits& d, int count, int by) {
  for (int i = count; i < static_cast<int>(sizeof d.digits); ++i) d.digits[i] = '0';
  int i = count - 1;
  if (by > 0) {
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits[0] = '1';
      d.exp10 += 1;
    } else {
      ++d.digits[i];
    }
  } else {
    while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
    if (i < 0) return false;
    --d.digits[i];
    if (d.digits[0] == '0') {
      if (count == 1) return false;
      std::memmove(d.digits, d.digits + 1, static_cast<std::size_t>(count - 1));
      d.digits[count - 1] = '9';
      d.exp10 -= 1;
    }
  }
  d.count = count;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return true;
}

double readBack(const ShortestDigits& d) {
  char text[48];
  char* o = text;
  *o++ = d.digits[0];
  *o++ = '.';
  std::memcpy(o, d.digits + 1, static_cast<std::size_t>(d.count - 1));
  o += d.count - 1;
  std::snprintf(o, text + sizeof text - o, "e%d", d.exp10);
  return std::strtod(text, nullptr);
}

}  // namespace

ShortestDigits shortestDigitsBySearch(double v) {
  ShortestDigits best;
  for (int precision = 1; precision <= 17; ++precision) {
    char text[40];
    int len = std::snprintf(text, sizeof text, "%.*e", precision - 1, v);
    ShortestDigits nearest;
    readScientific(text, text + len, nearest);
    if (readBack(nearest) == v) return nearest;
    // Where v sits by a power of two the gap below it is half the one above, so the nearest
    // digits may miss while the next ones on the other side still read back as v.
    ShortestDigits other = nearest;
    int count = 0;
    for (const char* p = text; *p && *p != 'e'; ++p) count += *p != '.';
    double shown = std::strtod(text, nullptr);
    if (stepDigits(other, count, shown < v ? 1 : -1) && readBack(other) == v) return other;
    best = nearest;
  }
  return best;
}

ShortestDigits shortestDigits(double v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char sci[40];
  auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
  ShortestDigits d;
  readScientific(sci, res.ptr, d);
  return d;
#else
  return shortestDigitsBySearch(v);
#endif
}

std::string Value::text() const { return set_ ? numberText(v_) : "undefined"; }

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

double parseReal(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return 0;
  std::string_view body = text;
  bool neg = false;
  if (body.front() == '+' || body.front() == '-') {
    neg = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity") {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return neg ? -kInfinity : kInfinity;
  }
  // Only plain decimal text counts as a number: digits, one point, an optional exponent.
  std::size_t i = 0, digits = 0;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j, ++expDigits;
    if (expDigits == 0) return std::numeric_limits<double>::quiet_NaN();
    i = j;
  }
  if (i != body.size()) return std::numeric_limits<double>::quiet_NaN();
  double v = 0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto res = std::from_chars(body.data(), body.data() + body.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity and too small as zero, as strtod rounds them.
    v = std::strtod(std::string(body).c_str(), nullptr);
  } else if (res.ec != std::errc()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
#else
  // A C++ library without from_chars for doubles: strtod reads the same plain decimal text
  // (checked above) to the same nearest double, infinity and zero included.
  v = std::strtod(std::string(body).c_str(), nullptr);
#endif
  return neg ? -v : v;
}

std::int32_t parseInt(std::string_view text) { return wrapToInt32(parseReal(text)); }

}  // namespace sprout
