// The value rules of game fields: printing, comparison, integer and real conversion.
#include "state/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace sprout {
namespace {

// NaN is not equal even to itself, so results that should be NaN are checked with isnan and not
// with EXPECT_EQ.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Numbers print with the fewest digits that still identify them. Exponents begin at 1e21 and below
// 0.000001, and negative zero loses its sign.
TEST(ValueText, PrintsEachKindOfValue) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value::unset(), "undefined"},
      {Value(kNaN), "NaN"},
      {Value(0), "0"},
      {Value(-0.0), "0"},
      {Value(12), "12"},
      {Value(-7), "-7"},
      {Value(1767225600000.0), "1767225600000"},
      {Value(99999999), "99999999"},
      {Value(90.5), "90.5"},
      {Value(-0.25), "-0.25"},
      {Value(0.1 + 0.2), "0.30000000000000004"},
      {Value(1e20), "100000000000000000000"},
      {Value(1e21), "1e+21"},
      {Value(1.5e-7), "1.5e-7"},
      {Value(0.000001), "0.000001"},
      {Value(INFINITY), "Infinity"},
  };
  for (auto& c : cases) EXPECT_EQ(c.v.text(), c.text) << c.text;
}

TEST(ValueCompare, UnsetAndNaNMakeEveryComparisonFalse) {
  for (Value v : {Value::unset(), Value(kNaN)}) {
    EXPECT_FALSE(v == 0);
    EXPECT_FALSE(v == 1);
    EXPECT_FALSE(v < 5);
    EXPECT_FALSE(v > 5);
    EXPECT_FALSE(v <= 0);
    EXPECT_TRUE(v != 0);  // a not-equal test is true
    // Arithmetic on an unset value gives NaN, not 1, so unset does not act as zero.
    EXPECT_TRUE(std::isnan(v + 1));
  }
  EXPECT_TRUE(Value(3) == 3);
  EXPECT_TRUE(Value(3) < Value(4));
}

// After the cut, the number is taken modulo 4294967296 into the signed range: 2147483648 becomes
// -2147483648, and -2147483649 becomes 2147483647. 1e300 is a multiple of that modulus and gives
// 0, as NaN and infinity do.
TEST(ValueConvert, IntegerConversionCutsTowardZeroAndWraps) {
  struct Case {
    double in;
    std::int32_t out;
  } cases[] = {
      {12.9, 12},
      {-12.9, -12},
      {2147483647, 2147483647},
      {2147483648.0, -2147483648},
      {4294967296.0 + 5, 5},
      {-2147483649.0, 2147483647},
      {1e300, 0},
      {kNaN, 0},
      {INFINITY, 0},
  };
  for (auto& c : cases) EXPECT_EQ(Value(c.in).toInt(), c.out) << c.in;
  EXPECT_EQ(Value::unset().toInt(), 0);
}

// The integer is the real number converted by the rule above, so "1e3" is 1000, and 1767225600000
// - 411 * 4294967296 = 1994041344. Empty text is 0, but text with anything left over is NaN, and
// hexadecimal is not accepted.
TEST(ValueParse, ReadsSaveFileText) {
  struct Case {
    const char* text;
    std::int32_t asInt;
    double asReal;  // NaN: not a number
  } cases[] = {
      {"12", 12, 12},
      {" 12 ", 12, 12},
      {"", 0, 0},
      {"12.9", 12, 12.9},
      {"-3", -3, -3},
      {"-3.7", -3, -3.7},
      {"undefined", 0, kNaN},
      {"NaN", 0, kNaN},
      {"12abc", 0, kNaN},
      {"1e3", 1000, 1000},
      {"+5", 5, 5},
      {".5", 0, 0.5},
      {"4294967301", 5, 4294967301.0},
      {"1767225600000", 1994041344, 1767225600000},
      {"0x10", 0, kNaN},
      {"--1", 0, kNaN},
      {"1e999", 0, INFINITY},
  };
  for (auto& c : cases) {
    EXPECT_EQ(parseInt(c.text), c.asInt) << c.text;
    double r = parseReal(c.text);
    if (std::isnan(c.asReal))
      EXPECT_TRUE(std::isnan(r)) << c.text;
    else
      EXPECT_EQ(r, c.asReal) << c.text;
  }
}

// The exponent is applied before the range is judged: 1e400 with "e-10" is 1e390, still infinite,
// and 1e-401 with "e10" is 1e-391, which rounds to 0.
TEST(ValueParse, OutOfRangeTextReadsAsStrtodRoundsIt) {
  std::string huge = "1" + std::string(400, '0');
  std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(parseReal(huge + "e-10"), INFINITY);  // still far above the largest double
  EXPECT_EQ(parseReal(tiny + "e10"), 0);          // still far below the smallest
  EXPECT_EQ(parseReal("-" + huge), -INFINITY);
  EXPECT_EQ(parseInt(huge), 0);
}

TEST(ValueText, ShortestFormReadsBack) {
  for (double v : {90.5, 0.1, 1.0 / 3, 123456.789, -1e-5, 2.5e15 + 0.5}) {
    // Compared exactly, since one digit too few in the text would give a neighbouring double.
    EXPECT_EQ(parseReal(numberText(v)), v) << numberText(v);
  }
}

}  // namespace
}  // namespace sprout
