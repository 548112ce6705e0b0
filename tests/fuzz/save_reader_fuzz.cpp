// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Fuzz target for the save-file reader: arbitrary bytes go to decodeSave, urlDecode,
// parseReal and parseInt, and each result is checked against rules that an independent model of
// the file format states. Any broken rule aborts, so libFuzzer records the input as a crash.
//
// Rules checked:
//  - urlDecode matches a byte-by-byte model, and %XX-escaping any bytes decodes back to them;
//  - parseReal matches strtod on plain decimal text, gives +-Infinity for "Infinity", 0 for blank
//    text and NaN for everything else; whatever it returns prints and reads back as itself;
//  - parseInt is parseReal cut toward zero and taken modulo 2^32;
//  - decodeSave fails exactly when the text is empty or a piece between '&' has no '=', and then
//    changes no field at all;
//  - after a successful decode every saved field holds the parse of its pair (0 or NaN when
//    missing), no other field changed, encodeSave gives the 104 pairs in the file's order, each
//    value URL-decoding to the field's text, and decoding that text again gives the same text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/save_codec.h"
#include "shown_bytes.h"
#include "state/game_state.h"
#include "state/value.h"

namespace {

using sprout::FieldType;
using sprout::GameState;
using sprout::Value;

[[noreturn]] void broken(const char* rule, const std::string& detail) {
  std::fprintf(stderr, "save reader rule broken: %s\n  %s\n", rule, detail.c_str());
  std::abort();
}

std::string shown(std::string_view s) { return shownBytes(s); }

std::string real(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Same number, or both NaN; +0 and -0 count as the same.
bool sameReal(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

bool sameBits(const Value& a, const Value& b) {
  if (a.isSet() != b.isSet()) return false;
  if (!a.isSet()) return true;
  double x = a.real(), y = b.real();
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// --- URL decoding model -------------------------------------------------------------------

int hexDigit(unsigned char c) {
  static const std::string_view digits = "0123456789abcdef";
  if (c >= 'A' && c <= 'F') c = static_cast<unsigned char>(c - 'A' + 'a');
  std::size_t at = digits.find(static_cast<char>(c));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string modelUrlDecode(std::string_view in) {
  std::string out;
  std::size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c == '+') {
      out.push_back(' ');
      i += 1;
    } else if (c == '%' && in.size() - i >= 3 &&
               hexDigit(static_cast<unsigned char>(in[i + 1])) >= 0 &&
               hexDigit(static_cast<unsigned char>(in[i + 2])) >= 0) {
      out.push_back(static_cast<char>(hexDigit(static_cast<unsigned char>(in[i + 1])) * 16 +
                                      hexDigit(static_cast<unsigned char>(in[i + 2]))));
      i += 3;
    } else {
      out.push_back(static_cast<char>(c));
      i += 1;
    }
  }
  return out;
}

void checkUrlDecode(const std::string& in) {
  std::string got = sprout::urlDecode(in);
  if (got != modelUrlDecode(in)) broken("urlDecode model", shown(in) + " gave " + shown(got));
  // Every byte written as %XX, alternating the case of the hex letters, reads back as itself.
  std::string escaped;
  const char* upper = "0123456789ABCDEF";
  const char* lower = "0123456789abcdef";
  for (std::size_t i = 0; i < in.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    const char* set = i % 2 ? lower : upper;
    escaped += '%';
    escaped += set[c >> 4];
    escaped += set[c & 15];
  }
  if (sprout::urlDecode(escaped) != in) broken("urlDecode of %XX escapes", shown(in));
}

// --- Number parsing model ------------------------------------------------------------------

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  return t;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal text: [+-] digits [. digits] [e [+-] digits], with at least one mantissa digit.
bool plainDecimal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantissa = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++mantissa;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissa;
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == t.size();
}

double modelParseReal(std::string_view text) {
  std::string_view t = trimmed(text);
  if (t.empty()) return 0;
  if (t == "Infinity" || t == "+Infinity") return INFINITY;
  if (t == "-Infinity") return -INFINITY;
  if (!plainDecimal(t)) return NAN;
  std::string s(t);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);  // correctly rounded; overflow gives HUGE_VAL
  if (end != s.c_str() + s.size()) broken("model: strtod stopped early", shown(s));
  return v;
}

// The integer a real wraps to, worked out on the binary digits rather than with fmod.
std::int32_t modelWrap(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  double a = std::fabs(t);
  std::uint64_t low;
  if (a < 18446744073709551616.0) {  // below 2^64 the cut value fits an unsigned 64-bit integer
    low = static_cast<std::uint64_t>(a) & 0xffffffffu;
  } else {
    int e;
    std::frexp(a, &e);   // a = f * 2^e, 0.5 <= f < 1
    int shift = e - 53;  // a = m * 2^shift with m a 53-bit integer
    if (shift >= 32) {
      low = 0;
    } else {
      auto m = static_cast<std::uint64_t>(std::ldexp(a, -shift));
      low = (m << shift) & 0xffffffffu;
    }
  }
  auto u = static_cast<std::uint32_t>(low);
  if (t < 0) u = 0u - u;
  return static_cast<std::int32_t>(u);
}

void checkNumbers(std::string_view text) {
  double got = sprout::parseReal(text);
  double want = modelParseReal(text);
  if (!sameReal(got, want) || (!std::isnan(got) && std::signbit(got) != std::signbit(want)))
    broken("parseReal model", shown(text) + " gave " + real(got) + ", expected " + real(want));
  std::int32_t i = sprout::parseInt(text);
  if (i != modelWrap(want))
    broken("parseInt wrap", shown(text) + " gave " + std::to_string(i) + ", expected " +
                                std::to_string(modelWrap(want)));
  // Whatever was read prints as text that reads back as the same number.
  std::string printed = sprout::numberText(got);
  double again = sprout::parseReal(printed);
  if (!sameReal(again, got))
    broken("numberText/parseReal round trip",
           real(got) + " printed " + printed + " read " + real(again));
  // Surrounding blanks change nothing.
  std::string padded = " \t" + std::string(text) + "\r\n";
  if (!sameReal(sprout::parseReal(padded), got)) broken("parseReal with blanks", shown(text));
}

// --- The file: model of the pair split ------------------------------------------------------

struct Pair {
  std::string name, value;
};

// The pieces between '&' characters (one piece for a text without any).
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '&')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

// Splits the whole text at each '&' and each piece at its first '='; false when the text is empty
// or some piece has no '='.
bool modelPairs(const std::string& text, std::vector<Pair>& out) {
  if (text.empty()) return false;
  for (auto& p : pieces(text)) {
    std::size_t eq = p.find('=');
    if (eq == std::string::npos) return false;
    out.push_back({modelUrlDecode(p.substr(0, eq)), modelUrlDecode(p.substr(eq + 1))});
  }
  return true;
}

struct Fixture {
  GameState state;
  std::vector<GameState::Field> saved = state.savedFields();  // point into state
  std::vector<GameState::Field> all = state.fields();         // the saved ones first

  Fixture() {
    if (saved.size() != 104) broken("the save file has 104 fields", std::to_string(saved.size()));
    for (std::size_t i = 0; i < saved.size(); ++i)
      if (all[i].name != saved[i].name)
        broken("fields() starts with the saved fields", all[i].name);
  }

  // A state in which every saved field differs from what any decode of a short input gives, so a
  // field that a failed decode touched shows.
  void prime(int salt) {
    state.setDefaults();
    for (std::size_t i = 0; i < saved.size(); ++i) {
      double n = static_cast<double>(i) + salt;
      *saved[i].value =
          saved[i].type == FieldType::Real ? Value(1767225600000.5 + n) : Value(700000 + 3 * n);
    }
    state.runDeadline = Value::unset();  // an unset real as well
    state.runDuration = Value::unset();
  }

  std::vector<Value> snapshot() const {
    std::vector<Value> out;
    out.reserve(all.size());
    for (auto& f : all) out.push_back(f.read());
    return out;
  }
};

Fixture& fixture() {
  static Fixture* f = new Fixture();
  return *f;
}

void checkEncoding(Fixture& fx, const std::string& encoded, const std::string& input) {
  std::vector<std::string> pairs = pieces(encoded);
  if (pairs.size() != 104)
    broken("encode gives 104 pairs", std::to_string(pairs.size()) + " pairs after " + shown(input));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    std::size_t eq = pairs[i].find('=');
    if (eq == std::string::npos || modelUrlDecode(pairs[i].substr(0, eq)) != fx.saved[i].name)
      broken("encode names the saved fields in order",
             "pair " + std::to_string(i) + " is " + shown(pairs[i]) + " after " + shown(input));
    // URL-encoded: the value as written decodes to the field's text.
    if (modelUrlDecode(pairs[i].substr(eq + 1)) != fx.saved[i].value->text())
      broken("encode writes each field's text", shown(pairs[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& fx = fixture();
  const std::string text(reinterpret_cast<const char*>(data), size);

  checkUrlDecode(text);
  if (size <= 2048) checkNumbers(text);

  std::vector<Pair> pairs;
  bool modelOk = modelPairs(text, pairs);

  fx.prime(0);
  std::vector<Value> before = fx.snapshot();
  bool ok = sprout::decodeSave(text, fx.state);
  if (ok != modelOk)
    broken("decodeSave accepts exactly name/value pairs",
           shown(text) + (ok ? " was accepted" : " was refused"));

  std::vector<Value> after = fx.snapshot();
  if (!ok) {
    for (std::size_t i = 0; i < after.size(); ++i)
      if (!sameBits(before[i], after[i]))
        broken("a failed decode changes no field",
               fx.all[i].name + " changed after " + shown(text));
    return 0;
  }

  // Fields outside the file are not touched.
  for (std::size_t i = fx.saved.size(); i < after.size(); ++i)
    if (!sameBits(before[i], after[i]))
      broken("decoding touches only saved fields", fx.all[i].name + " after " + shown(text));

  // Each saved field holds the parse of one of its pairs, or 0 / NaN when it has none.
  std::unordered_map<std::string, std::vector<const std::string*>> byName;
  for (auto& p : pairs) {
    checkNumbers(p.value);
    byName[p.name].push_back(&p.value);
  }
  for (std::size_t i = 0; i < fx.saved.size(); ++i) {
    const std::string& name = fx.saved[i].name;
    const Value& v = after[i];
    if (!v.isSet()) broken("a decoded field is set", name + " after " + shown(text));
    bool isReal = fx.saved[i].type == FieldType::Real;
    if (!isReal &&
        (v.real() != std::trunc(v.real()) || v.real() < -2147483648.0 || v.real() > 2147483647.0))
      broken("an integer field holds a 32-bit integer", name + "=" + v.text());
    auto it = byName.find(name);
    bool matches = false;
    if (it == byName.end()) {
      matches = isReal ? std::isnan(v.real()) : v.real() == 0;
    } else {
      for (const std::string* value : it->second) {
        double want = modelParseReal(*value);
        if (!isReal) want = modelWrap(want);
        matches = matches || sameReal(v.real(), want);
      }
    }
    if (!matches)
      broken("a decoded field holds its pair's value",
             name + "=" + v.text() + (it == byName.end() ? " (no pair)" : "") + " after " +
                 shown(text));
  }

  std::string encoded = sprout::encodeSave(fx.state);
  checkEncoding(fx, encoded, text);

  // The written text reads back to the same text, whatever the state it lands on.
  fx.prime(1);
  if (!sprout::decodeSave(encoded, fx.state)) broken("encoded text decodes", shown(encoded));
  std::string again = sprout::encodeSave(fx.state);
  if (again != encoded) {
    std::vector<std::string> was = pieces(encoded), now = pieces(again);
    std::size_t i = 0;
    while (i < was.size() && i < now.size() && was[i] == now[i]) ++i;
    broken("decode(encode) gives the same text",
           "written " + (i < was.size() ? shown(was[i]) : "") + ", read back and written again " +
               (i < now.size() ? shown(now[i]) : "") + "; input " + shown(text));
  }
  return 0;
}
