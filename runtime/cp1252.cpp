#include "runtime/cp1252.h"

#include <array>

namespace runtime {
namespace {

constexpr char kUnmappable = '?';

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five codes that
// Windows-1252 leaves unassigned keep their Latin-1 meaning, so every byte survives
// a round trip.
constexpr std::array<char16_t, 32> kHighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char16_t Utf16FromByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return kHighControlRange[byte - 0x80];
  }
  return byte;
}

char ByteFromUtf16(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    return static_cast<char>(unit);
  }
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
    if (kHighControlRange[i] == unit) {
      return static_cast<char>(0x80 + i);
    }
  }
  return kUnmappable;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Text Cp1252FromUtf16(const std::u16string& text) {
  Text bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // A surrogate pair is one character outside Windows-1252: one "?", not two.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
      bytes.push_back(kUnmappable);
      continue;
    }
    bytes.push_back(ByteFromUtf16(unit));
  }
  return bytes;
}

std::u16string Utf16FromCp1252(const Text& text) {
  std::u16string units;
  units.reserve(text.size());
  for (const char byte : text) {
    units.push_back(Utf16FromByte(static_cast<unsigned char>(byte)));
  }
  return units;
}

}  // namespace runtime
