/*
 * Checks the conversion between Windows-1252 bytes and UTF-16 in both directions. Sampled bytes
 * must match their code units, all 256 bytes must survive a round trip, and each character without
 * a byte must become one question mark. The sample covers the 0x80–0x9F range in both forms. Some
 * of these bytes map far above U+00FF, such as 0x80 to the euro. Others map to the C1 control of
 * the same number: 0x81, 0x8D, 0x8F, 0x90 and 0x9D.
 */
#include "runtime/cp1252.h"

#include <gtest/gtest.h>

namespace {

using runtime::Cp1252FromUtf16;
using runtime::Utf16FromCp1252;

struct Mapping {
  unsigned char byte;
  char16_t unit;
};

TEST(Cp1252, MapsBytesToTheirCharactersBothWays) {
  const Mapping mappings[] = {
      {0x00, u'\u0000'}, {'A', u'A'},       {'~', u'~'},       {0x7F, u'\u007F'}, {0x80, u'\u20AC'},
      {0x81, u'\u0081'}, {0x84, u'\u201E'}, {0x8A, u'\u0160'}, {0x8D, u'\u008D'}, {0x8E, u'\u017D'},
      {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x93, u'\u201C'}, {0x96, u'\u2013'}, {0x99, u'\u2122'},
      {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xC4, u'\u00C4'}, {0xDF, u'\u00DF'},
      {0xE4, u'\u00E4'}, {0xFC, u'\u00FC'}, {0xFF, u'\u00FF'},
  };
  for (const Mapping& mapping : mappings) {
    SCOPED_TRACE(static_cast<int>(mapping.byte));
    const std::string byte(1, static_cast<char>(mapping.byte));
    EXPECT_EQ(Utf16FromCp1252(byte), std::u16string(1, mapping.unit));
    // Checking each entry backwards too means those same-numbered C1 units must return to their
    // own byte.
    EXPECT_EQ(Cp1252FromUtf16(std::u16string(1, mapping.unit)), byte);
  }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string allBytes;
  for (int code = 0; code < 256; ++code) {
    allBytes.push_back(static_cast<char>(code));
  }
  const std::u16string units = Utf16FromCp1252(allBytes);
  // 256 bytes must give exactly 256 units, so no byte is dropped or widened into a surrogate pair.
  ASSERT_EQ(units.size(), 256u);
  EXPECT_EQ(Cp1252FromUtf16(units), allBytes);
}

TEST(Cp1252, CharactersOutsideBecomeOneQuestionMarkEach) {
  const struct {
    std::u16string text;
    std::string expected;
  } cases[] = {
      {u"\u0100", "?"},                        // Latin Extended-A, not in Windows-1252
      {u"\u4E2D", "?"},                        // CJK
      {u"\u0080", "?"},                        // C1 control that Windows-1252 gives to the euro
      {u"B\u00E4r \U0001F40D!", "B\xE4r ?!"},  // a surrogate pair is one character
      {u"a\xD800"
       u"b",
       "a?b"},           // a lone high surrogate
      {u"\xDC00", "?"},  // a lone low surrogate
      {u"\xD800", "?"},  // a high surrogate at the very end
      {u"Euro \u20AC", "Euro \x80"},
  };
  // Each unmappable character costs exactly one '?': a valid surrogate pair counts once, each lone
  // surrogate counts once, and the characters around them keep their own bytes.
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252FromUtf16(c.text), c.expected);
  }
}

}  // namespace
