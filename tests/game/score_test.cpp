/*
 * Tests the score kept as text: a start of 5 or 7 by name length, then a point taking 1 and a
 * penalty taking 2 off the number at the text's start, written back with a leading blank unless
 * negative.
 */
#include "game/score.h"

#include <gtest/gtest.h>

namespace {

using game::Text;

// Length counts bytes, so "Orang-Utan" with its hyphen is ten and still gives 5; the empty name
// gives 5 too.
TEST(StartScore, FiveUpToTenCharactersSevenAbove) {
  const struct {
    Text name;
    Text score;
  } cases[] = {
      {"Aal", "5"},        {"Alligator", "5"},      {"Ameisenb\xE4r", "5"},
      {"Orang-Utan", "5"}, {"Ameisenl\xF6we", "7"}, {"Tasmanischer Teufel", "7"},
      {"", "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::StartScore(c.name), c.score) << c.name;
  }
}

// A text with no leading number reads as 0, and "1e999" reads as the largest double, which taking
// 1 or 2 does not change.
TEST(ScoreChanges, ReadTheNumberAtTheStartAndWriteItBackWithTheSign) {
  const struct {
    Text score;
    Text afterPoint;
    Text afterPenalty;
  } cases[] = {
      {"7", " 6", " 5"},        {"5", " 4", " 3"},
      {" 2", " 1", " 0"},       {"1", " 0", "-1"},
      {"0", "-1", "-2"},        {"-3", "-4", "-5"},
      {"Punkte", "-1", "-2"},   {"", "-1", "-2"},
      {" 4.5", " 3.5", " 2.5"}, {"1e999", " 1.79769313486232E+308", " 1.79769313486232E+308"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::TakePoint(c.score), c.afterPoint) << '"' << c.score << '"';
    EXPECT_EQ(game::TakePenalty(c.score), c.afterPenalty) << '"' << c.score << '"';
  }
}

// Trace: "Giraffe" starts at 5, a point makes 4, the penalty 2, and three points 1, 0 and -1.
TEST(ScoreChanges, ATurnOfAllHintsAndThePenaltyGoesBelowZero) {
  Text score = game::StartScore("Giraffe");
  score = game::TakePoint(score);
  score = game::TakePenalty(score);
  score = game::TakePoint(score);
  score = game::TakePoint(score);
  score = game::TakePoint(score);
  EXPECT_EQ(score, "-1");
}

}  // namespace
