/*
 * Tests Ordnen, which sorts a word's letters by byte code, lowering capitals unless
 * grossbuchstaben is set, shows blanks as "~", and with letzter moves the word's last letter to
 * the end of the sorted run. Hand-worked cases cover all four flag settings, and
 * OrdnenAsDescribed, a literal exchange sort, is compared with Ordnen on random texts of many
 * lengths.
 */
#include "game/sorter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::Ordnen;
using game::Text;

// One word with its expected result under each of the four combinations of grossbuchstaben and
// letzter.
struct SortCase {
  Text word;
  Text bothTicked;
  Text onlyGrossbuchstaben;
  Text onlyLetzter;
  Text neitherTicked;
};

TEST(Ordnen, GivesTheSortedLettersInAllFourSettings) {
  const SortCase cases[] = {
      {"Giraffe", "Gaffire", "Gaeffir", "affgire", "aeffgir"},
      {"L\xF6we",
       "Lw\xF6"
       "e",
       "Lew\xF6",
       "lw\xF6"
       "e",
       "elw\xF6"},
      {"B\xE4r", "B\xE4r", "Br\xE4", "b\xE4r", "br\xE4"},
      {"Strau\xDF", "Sartu\xDF", "Sartu\xDF", "arstu\xDF", "arstu\xDF"},
      {"Orang-Utan", "-OUaagnrtn", "-OUaagnnrt", "-aagnortun", "-aagnnortu"},
      {"Tasmanischer Teufel", "~TTaaceeefhimnrssul", "~TTaaceeefhilmnrssu", "~aaceeefhimnrssttul",
       "~aaceeefhilmnrssttu"},
      {"Er stand auf seines Schlosses Zinnen", "~~~~~ESZaacdeeeefhiilnnnnorsssssstun",
       "~~~~~ESZaacdeeeefhiilnnnnnorsssssstu", "~~~~~aacdeeeeefhiilnnnnorssssssstuzn",
       "~~~~~aacdeeeeefhiilnnnnnorssssssstuz"},
      {"", "", "", "", ""},
      {"A", "A", "A", "a", "a"},
      {"Ba", "Ba", "Ba", "ba", "ab"},
      // A lowered capital last letter no longer matches and stays in the sorted run.
      {"ZEBRA", "BERZA", "ABERZ", "aberz", "aberz"},
      // A closing blank is shown as "~" and so is not found again.
      {"Hase ", "~Haes", "~Haes", "~aehs", "~aehs"},
      {"\xC4sche",
       "chs\xC4"
       "e",
       "cehs\xC4",
       "chs\xE4"
       "e",
       "cehs\xE4"},
      // A "~" typed as such keeps its own place behind the letters.
      {"a~ b", "~a~b", "~ab~", "~a~b", "~ab~"},
  };
  // Trace for "Ba" with neither box ticked: lowered codes 98 and 97 sort to "ab"; with letzter the
  // last letter 'a' is not at the end, so it moves there, giving "ba".
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Ordnen(c.word, true, true), c.bothTicked);
    EXPECT_EQ(Ordnen(c.word, true, false), c.onlyGrossbuchstaben);
    EXPECT_EQ(Ordnen(c.word, false, true), c.onlyLetzter);
    EXPECT_EQ(Ordnen(c.word, false, false), c.neitherTicked);
  }
}

// The sort exactly as the game describes it: a table of codes, capitals lowered, n − 1 full
// passes of an exchange sort, blanks shown as "~", then the last letter searched and moved.
Text OrdnenAsDescribed(const Text& word, bool grossbuchstaben, bool letzter) {
  const std::size_t n = word.size();
  std::vector<int> codes(n + 1);
  for (std::size_t i = 1; i <= n; ++i) {
    codes[i] = static_cast<unsigned char>(word[i - 1]);
    const int code = codes[i];
    // ASCII capitals 65 to 90 and three further codes; adding 32 gives each its lower-case code,
    // so 'A' (65) becomes 'a' (97).
    const bool capital = (code >= 65 && code <= 90) || code == 196 || code == 214 || code == 220;
    if (!grossbuchstaben && capital) {
      codes[i] = code + 32;
    }
  }
  // n − 1 full sweeps of neighbour swaps are always enough to sort n codes; the sweeps never stop
  // early.
  for (std::size_t pass = 1; pass + 1 <= n; ++pass) {
    for (std::size_t j = 1; j + 1 <= n; ++j) {
      if (codes[j] > codes[j + 1]) {
        std::swap(codes[j], codes[j + 1]);
      }
    }
  }
  Text result;
  for (std::size_t i = 1; i <= n; ++i) {
    // Blanks are mapped only after sorting, so they sort as code 32, ahead of every letter, yet
    // show as "~" at the front.
    result += static_cast<char>(codes[i] == 32 ? 126 : codes[i]);
  }
  if (letzter && n >= 1) {
    const char last = word[n - 1];
    if (result[n - 1] != last) {
      // Only the first match within the first n − 1 places is cut out and appended; a last letter
      // already at the end is left alone.
      for (std::size_t i = 1; i <= n - 1; ++i) {
        if (result[i - 1] == last) {
          result = result.substr(0, i - 1) + result.substr(i) + last;
          break;
        }
      }
    }
  }
  return result;
}

Text RandomText(std::mt19937& engine, std::size_t length, const Text& alphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  Text text;
  for (std::size_t i = 0; i < length; ++i) {
    text += alphabet[pick(engine)];
  }
  return text;
}

TEST(Ordnen, AgreesWithTheDescribedExchangeSortUpToAndBeyond200Characters) {
  Text everyCode;
  for (int code = 0; code < 256; ++code) {
    everyCode += static_cast<char>(code);
  }
  // One alphabet holds every byte code; the other mixes letters of both cases with blank, hyphen
  // and "~", so ties and the capital rule come up often.
  const Text alphabets[] = {everyCode, "AEOUZaeouz -~\xC4\xD6\xDC\xE4\xF6\xFC\xDF"};
  std::mt19937 engine(20240601);
  for (const std::size_t length : {2, 3, 7, 36, 199, 200, 201, 320}) {
    for (const Text& alphabet : alphabets) {
      const Text word = RandomText(engine, length, alphabet);
      for (const bool grossbuchstaben : {true, false}) {
        for (const bool letzter : {true, false}) {
          ASSERT_EQ(Ordnen(word, grossbuchstaben, letzter),
                    OrdnenAsDescribed(word, grossbuchstaben, letzter))
              << "length " << length << ", G " << grossbuchstaben << ", L " << letzter;
        }
      }
    }
  }
}

TEST(Ordnen, SortsTheLongestTypedTextWhole) {
  // 32767 characters: the 'A's lower to 'a' and sort ahead of the 'b's, and the closing 'c' is
  // already last, so letzter moves nothing.
  const Text word = std::string(16383, 'b') + std::string(16383, 'A') + "c";
  const Text sorted = Ordnen(word, false, true);
  EXPECT_EQ(sorted, std::string(16383, 'a') + std::string(16383, 'b') + "c");
}

}  // namespace
