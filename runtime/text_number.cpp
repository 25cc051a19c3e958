#include "runtime/text_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// std::to_chars and std::from_chars ignore the C locale, which the window toolkit sets
// from the desktop: a German desktop must not turn " 5.5" into " 5,5" or stop reading at ".".

namespace runtime {
namespace {

constexpr double kLargestExactWhole = 1e15;  // from here on the exponent form is used
constexpr int kSignificantDigits = 15;

// "1.50000000000000e+20" → "1.5E+20"
Text ExponentForm(double magnitude) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  Text digits(buffer, written.ptr);
  const std::size_t exponentAt = digits.find('e');
  Text mantissa = digits.substr(0, exponentAt);
  if (mantissa.find('.') != Text::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') {
      mantissa.pop_back();
    }
  }
  return mantissa + "E" + digits.substr(exponentAt + 1);
}

Text PlainForm(double magnitude) {
  char buffer[64];
  const bool whole = magnitude == std::floor(magnitude);
  const auto written =
      whole ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::general,
                            kSignificantDigits);
  Text digits(buffer, written.ptr);
  std::replace(digits.begin(), digits.end(), 'e', 'E');
  return digits;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(const Text& text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at;
}

// Decides whether an out-of-range number text was too large or too small, from the
// position of its first significant digit and its exponent.
bool OverflowsUpwards(const Text& mantissa, long long exponent) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t firstSignificant = mantissa.find_first_of("123456789");
  if (firstSignificant == Text::npos) {
    return false;
  }
  const long long placeOfFirst = firstSignificant < point
                                     ? static_cast<long long>(point - firstSignificant)
                                     : -static_cast<long long>(firstSignificant - point) + 1;
  return placeOfFirst + exponent > 0;
}

}  // namespace

Text NumberToText(double value) {
  if (std::isnan(value)) {
    value = 0.0;
  }
  constexpr double kLargest = std::numeric_limits<double>::max();
  value = std::clamp(value, -kLargest, kLargest);
  const double magnitude = std::fabs(value);
  const Text sign = value < 0 ? "-" : " ";
  return sign + (magnitude >= kLargestExactWhole ? ExponentForm(magnitude) : PlainForm(magnitude));
}

double TextToNumber(const Text& text) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == Text::npos) {
    return 0.0;
  }
  bool negative = false;
  if (text[at] == '-' || text[at] == '+') {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t mantissaStart = at;
  const std::size_t integerEnd = SkipDigits(text, at);
  std::size_t mantissaEnd = integerEnd;
  if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
    mantissaEnd = SkipDigits(text, mantissaEnd + 1);
  }
  const bool hasDigits = integerEnd > mantissaStart || mantissaEnd > integerEnd + 1;
  if (!hasDigits) {
    return 0.0;
  }
  const Text mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);

  // An exponent counts only with at least one digit: "5E" is 5.
  long long exponent = 0;
  std::size_t numberEnd = mantissaEnd;
  if (numberEnd < text.size() && (text[numberEnd] == 'E' || text[numberEnd] == 'e')) {
    std::size_t digitsAt = numberEnd + 1;
    bool negativeExponent = false;
    if (digitsAt < text.size() && (text[digitsAt] == '-' || text[digitsAt] == '+')) {
      negativeExponent = text[digitsAt] == '-';
      ++digitsAt;
    }
    const std::size_t digitsEnd = SkipDigits(text, digitsAt);
    if (digitsEnd > digitsAt) {
      numberEnd = digitsEnd;
      constexpr long long kBeyondAnyDouble = 100000;
      for (std::size_t i = digitsAt; i < digitsEnd && exponent < kBeyondAnyDouble; ++i) {
        exponent = exponent * 10 + (text[i] - '0');
      }
      if (negativeExponent) {
        exponent = -exponent;
      }
    }
  }

  // from_chars wants "0.5" or "5." spelled out, with no sign; the exponent goes separately
  // since its own digits may be far too many to matter.
  const Text number = "0" + mantissa + "e" + std::to_string(exponent);
  double magnitude = 0.0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                      std::chars_format::general);
  if (parsed.ec == std::errc::result_out_of_range) {
    magnitude = OverflowsUpwards(mantissa, exponent) ? std::numeric_limits<double>::max() : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

Text IntegerToText(std::int16_t value) { return std::to_string(value); }

}  // namespace runtime
