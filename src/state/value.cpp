// Conversion and printing rules of game values.
#include "state/value.h"

#include <charconv>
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
  char sci[40];
  auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
  const char* p = sci;
  const char* stop = res.ptr;
  char* o = out;
  if (*p == '-') {
    *o++ = '-';
    ++p;
  }
  char digits[24];
  int count = 0;
  for (; p < stop && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  int exp10 = 0;
  if (p < stop) {
    ++p;  // the 'e'
    if (p < stop && *p == '+') ++p;
    std::from_chars(p, stop, exp10);
  }
  while (count > 1 && digits[count - 1] == '0') --count;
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
  auto res = std::from_chars(body.data(), body.data() + body.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity and too small as zero, as strtod rounds them.
    v = std::strtod(std::string(body).c_str(), nullptr);
  } else if (res.ec != std::errc()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return neg ? -v : v;
}

std::int32_t parseInt(std::string_view text) { return wrapToInt32(parseReal(text)); }

}  // namespace sprout
