/*
 * Tests Mischen, which turns each value from a random source into a position of the word and
 * strings the letters together in the order positions are first hit, drawing again on a repeat;
 * with the capital box unticked the result has its capitals lowered. ScriptedRandom replays fixed
 * values so every draw can be traced, while ClockSeededRandom checks that real runs give a
 * permutation.
 */
#include "game/shuffler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/capital_rule.h"
#include "tests/game/test_support.h"

namespace {

using game::Mischen;
using game::Text;

// The value that draws position `position` (1-based) of a word of `length` characters.
double ValueFor(std::size_t position, std::size_t length) {
  // The midpoint of the position's share of [0, 1): position 3 of 3 gives 2.5 / 3 ≈ 0.83, well
  // clear of both borders of that share.
  return (static_cast<double>(position) - 0.5) / static_cast<double>(length);
}

Text Lowercased(const Text& word) {
  Text lowered;
  for (const char c : word) {
    lowered += static_cast<char>(game::Lowered(static_cast<unsigned char>(c)));
  }
  return lowered;
}

Text Sorted(Text text) {
  std::sort(text.begin(), text.end());
  return text;
}

TEST(Mischen, TakesEveryPositionOnceInTheOrderOfFirstHits) {
  // Positions 3, 3 again (used: drawn anew), 1, 3, 2.
  const double third = ValueFor(3, 3);
  ScriptedRandom random({third, third, ValueFor(1, 3), third, ValueFor(2, 3)});
  // Trace: 3 gives 'c', the repeats of 3 are dropped, 1 adds 'A' and 2 adds 'b'; all five values
  // are drawn.
  EXPECT_EQ(Mischen("Abc", true, random), "cAb");
  EXPECT_EQ(random.draws(), 5u);
}

TEST(Mischen, AppliesTheCapitalRuleOnlyWhenGrossbuchstabenIsNotTicked) {
  const Text word =
      "\xC4\xD6\xDC\xDF\xE4"
      "Az -\xC9";  // ÄÖÜßäAz -É
  std::vector<double> inOrder;
  for (std::size_t p = 1; p <= word.size(); ++p) {
    inOrder.push_back(ValueFor(p, word.size()));
  }
  // The first call takes exactly word.size() values, so the wrapping ScriptedRandom starts again
  // at the first value for the second call; both keep the letters in place, leaving only the
  // capital rule to differ.
  ScriptedRandom random(inOrder);
  EXPECT_EQ(Mischen(word, true, random), word);
  EXPECT_EQ(Mischen(word, false, random),
            "\xE4\xF6\xFC\xDF\xE4"
            "az -\xC9");
}

TEST(Mischen, GivesAPermutationOfTheWordWithTheRealRandomSource) {
  game::ClockSeededRandom random;
  const Text words[] = {
      "E",
      "Elefant",
      "Orang-Utan",
      "Tasmanischer Teufel",
      "Er stand auf seines Schlosses Zinnen",
      "\xC4sche Stra\xDF"
      "e",
      std::string(200, 'x').replace(0, 7, "Giraffe"),
  };
  for (const Text& word : words) {
    for (const bool grossbuchstaben : {true, false}) {
      const Text shuffled = Mischen(word, grossbuchstaben, random);
      const Text expected = grossbuchstaben ? word : Lowercased(word);
      EXPECT_EQ(Sorted(shuffled), Sorted(expected)) << word << ", G " << grossbuchstaben;
    }
  }
}

TEST(Mischen, TheEmptyTextDrawsNothing) {
  ScriptedRandom random({0.5});
  EXPECT_EQ(Mischen("", true, random), "");
  EXPECT_EQ(random.draws(), 0u);
}

TEST(Mischen, ValuesAtOrBeyondTheEndsOfTheRangeStayInsideTheWord) {
  const double justBelowOne = std::nextafter(1.0, 0.0);
  ScriptedRandom random({1.0, justBelowOne, 7.5, -0.25, std::numeric_limits<double>::quiet_NaN(),
                         ValueFor(2, 4), ValueFor(3, 4)});
  // 1.0 already hits the last letter first; whatever the other out-of-range values map to, the two
  // in-range values at the end still complete a permutation.
  EXPECT_EQ(Mischen("wxyz", true, random), "zwxy");
}

TEST(Mischen, ShufflesTheLongestTypedTextQuickly) {
  Text word;
  for (int i = 0; i < 32767; ++i) {
    word += static_cast<char>('A' + i % 26);
  }
  game::ClockSeededRandom random;
  const auto start = std::chrono::steady_clock::now();
  const Text shuffled = Mischen(word, false, random);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(Sorted(shuffled), Sorted(Lowercased(word)));
  // A real shuffle of 32767 letters coming out in the plain order is practically impossible, so
  // equality would mean nothing was shuffled.
  EXPECT_NE(shuffled, Lowercased(word));
  EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

}  // namespace
