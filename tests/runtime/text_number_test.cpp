/*
 * Checks the runtime's conversions between numbers and text. NumberToText puts a space before
 * non-negative values and a minus before negative ones, keeps 15 significant digits, and uses E
 * notation for 1e15 and above and for values such as 0.00001. It writes ±infinity as ±the largest
 * double and NaN as " 0". TextToNumber skips leading blanks and reads the longest number at the
 * start. It ignores an unfinished exponent, clamps overflow to ±the largest double and underflow
 * to 0, and gives 0 when no number starts the text.
 */
#include "runtime/text_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using runtime::IntegerToText;
using runtime::NumberToText;
using runtime::TextToNumber;

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NumberToText, WritesTheScoreForms) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {6, " 6"},
      {0, " 0"},
      {-0.0, " 0"},
      {-2, "-2"},
      {5.5, " 5.5"},
      {-0.5, "-0.5"},
      {0.1 + 0.2, " 0.3"},  // 15 significant digits hide the binary rest
      {1.0 / 3, " 0.333333333333333"},
      {0.00001, " 1E-05"},
      {999999999999999, " 999999999999999"},
      {1e15, " 1E+15"},
      {1e20, " 1E+20"},
      {-1.5e20, "-1.5E+20"},
      {kLargest, " 1.79769313486232E+308"},
      {kInfinity, " 1.79769313486232E+308"},
      {-kInfinity, "-1.79769313486232E+308"},
      {std::nan(""), " 0"},
  };
  // -0.0 must come out exactly like 0, with the leading space and no minus.
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
  }
}

TEST(TextToNumber, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {" 6", 6},
      {"-2", -2},
      {"7", 7},
      {"+3", 3},
      {"\t 4 Punkte", 4},
      {"5.5", 5.5},
      {" -0.5", -0.5},
      {".5", 0.5},
      {"5.", 5},
      {"12abc", 12},
      {"1E+20", 1e20},
      {"2e-2", 0.02},
      {"5E", 5},
      {"5e+", 5},
      {"5e-x", 5},
      {"1e000000000000000000003", 1000},
      {"Punkte", 0},
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      {"e5", 0},
      {"1e999", kLargest},
      {"-1e999", -kLargest},
      {"1e99999999999999999999", kLargest},
      {"0.0001e-400", 0},
      {"0e999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, ReadsBackWhatNumberToTextWrote) {
  for (const double value : {0.0, 7.0, -1.0, 5.5, -0.25, 123456.789, 1e15, -2.5e300, kLargest}) {
    // The largest double is written as 1.79769313486232E+308, which lies above it once rounded to
    // 15 digits, so reading it back depends on the clamp to the largest value.
    EXPECT_EQ(TextToNumber(NumberToText(value)), value) << value;
  }
}

TEST(IntegerToText, WritesPlainDigits) {
  EXPECT_EQ(IntegerToText(5), "5");
  EXPECT_EQ(IntegerToText(0), "0");
  EXPECT_EQ(IntegerToText(-1), "-1");
  EXPECT_EQ(IntegerToText(32767), "32767");
  // These are the two ends of the 16-bit signed range, and no leading space is expected for
  // positive values.
  EXPECT_EQ(IntegerToText(-32768), "-32768");
}

}  // namespace
