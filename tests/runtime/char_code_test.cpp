/*
 * Checks that CharCode reads the first byte as unsigned, from 0 to 255, and gives 0 for empty
 * text. It also checks that CodeChar(n) gives one character that CharCode maps back to n, for all
 * 256 codes.
 */
#include "runtime/char_code.h"

#include <gtest/gtest.h>

namespace {

using runtime::CharCode;
using runtime::CodeChar;

TEST(CharCode, GivesTheUnsignedCodeOfTheFirstCharacter) {
  EXPECT_EQ(CharCode("A"), 65);
  EXPECT_EQ(CharCode(" "), 32);
  EXPECT_EQ(CharCode("\xE4"), 228);  // ä, above 127: must not come out negative
  EXPECT_EQ(CharCode("\xFF"), 255);
  EXPECT_EQ(CharCode(std::string(1, '\0')), 0);
  EXPECT_EQ(CharCode(""), 0);
}

TEST(CharCode, CodeCharIsItsInverseForEveryCode) {
  for (int code = 0; code < 256; ++code) {
    const runtime::Text character = CodeChar(code);
    ASSERT_EQ(character.size(), 1u) << code;
    EXPECT_EQ(CharCode(character), code);
  }
}

}  // namespace
