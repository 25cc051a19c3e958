/*
 * Tests the hint functions. Each takes a mode, the animal's word and the current HintView (the
 * sorted letters, the score text and three button flags) and returns the view after one click. A
 * table of whole turns clicks the buttons in the order they allow and checks all three parts after
 * each click. Further tests check how the two option boxes choose the mode and the start buttons,
 * the cap on the dots, short typed words, and a second letter added after the letters were
 * rewritten.
 */
#include "game/hints.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game {

// Lets gtest print a HintButtons value by its three flags when an EXPECT_EQ on buttons fails.
void PrintTo(const HintButtons& buttons, std::ostream* out) {
  *out << "{erster " << buttons.erster << ", zweiter " << buttons.zweiter << ", letzter "
       << buttons.letzter << "}";
}

namespace {

enum class Click { kErster, kZweiter, kLetzter };

HintView Press(Click click, std::int32_t mode, const Text& word, const HintView& view) {
  switch (click) {
    case Click::kErster:
      return ErsterHint(mode, word, view);
    case Click::kZweiter:
      return ZweiterHint(mode, word, view);
    case Click::kLetzter:
      return LetzterHint(mode, word, view);
  }
  // Reached only for a value outside the three enumerators; it keeps every path returning a view.
  return view;
}

constexpr HintButtons kNone{false, false, false};
constexpr HintButtons kOnlyErster{true, false, false};
constexpr HintButtons kOnlyZweiter{false, true, false};
constexpr HintButtons kOnlyLetzter{false, false, true};

struct Step {
  Click click;
  Text sorted;
  Text score;
  HintButtons buttons;
};

struct Turn {
  const char* label;
  std::int32_t mode;
  Text word;
  HintView start;
  std::vector<Step> steps;
};

// Every click of a turn in its only possible order, with what the sorted letters,
// the score and the buttons show after it.
const std::vector<Turn>& Turns() {
  // Built once, on first call. In mode 1 a single Zweiter click appends five blanks, the first two
  // letters, one dot pair for each letter beyond three, and the last letter: Elefant has 7
  // letters, so it gets "     El", 4 pairs and "t". Modes 2 to 4 split that same text over more
  // clicks. Each click lowers the score by 1, written with a blank before values of 0 and more.
  static const std::vector<Turn> turns = {
      {"Elefant mode 1",
       1,
       "Elefant",
       {"Eaeflnt", "5", kOnlyZweiter},
       {{Click::kZweiter, "Eaeflnt     El. . . . t", " 4", kNone}}},
      {"Elefant mode 2",
       2,
       "Elefant",
       {"Eaeflnt", "5", kOnlyZweiter},
       {{Click::kZweiter, "Eaeflnt     El", " 4", kOnlyLetzter},
        {Click::kLetzter, "Eaeflnt     El. . . . t", " 3", kNone}}},
      {"Elefant mode 3",
       3,
       "Elefant",
       {"aeeflnt", "5", kOnlyErster},
       {{Click::kErster, "aeeflnt     E", " 4", kOnlyZweiter},
        {Click::kZweiter, "aeeflnt     El. . . . t", " 3", kNone}}},
      {"Elefant mode 4",
       4,
       "Elefant",
       {"aeeflnt", "5", kOnlyErster},
       {{Click::kErster, "aeeflnt     E", " 4", kOnlyZweiter},
        {Click::kZweiter, "aeeflnt     El", " 3", kOnlyLetzter},
        {Click::kLetzter, "aeeflnt     El. . . . t", " 2", kNone}}},
      {"Zebra mode 1",
       1,
       "Zebra",
       {"Zbera", "7", kOnlyZweiter},
       {{Click::kZweiter, "Zbera     Ze. . a", " 6", kNone}}},
      {"Zebra mode 2",
       2,
       "Zebra",
       {"Zaber", "7", kOnlyZweiter},
       {{Click::kZweiter, "Zaber     Ze", " 6", kOnlyLetzter},
        {Click::kLetzter, "Zaber     Ze. . a", " 5", kNone}}},
      {"Zebra mode 3",
       3,
       "Zebra",
       {"berza", "7", kOnlyErster},
       {{Click::kErster, "berza     Z", " 6", kOnlyZweiter},
        {Click::kZweiter, "berza     Ze. . a", " 5", kNone}}},
      {"Zebra mode 4",
       4,
       "Zebra",
       {"aberz", "7", kOnlyErster},
       {{Click::kErster, "aberz     Z", " 6", kOnlyZweiter},
        {Click::kZweiter, "aberz     Ze", " 5", kOnlyLetzter},
        {Click::kLetzter, "aberz     Ze. . a", " 4", kNone}}},
      {"a three-letter name gets no dots",
       1,
       "Uhu",
       {"Uhu", "5", kOnlyZweiter},
       {{Click::kZweiter, "Uhu     Uhu", " 4", kNone}}},
      {"before the first turn nothing is appended, but points are taken",
       0,
       "Er stand auf seines Schlosses Zinnen",
       {"~~~~~ESZaacdeeeefhiilnnnnorsssssstun", "Punkte", {true, false, true}},
       {{Click::kErster, "~~~~~ESZaacdeeeefhiilnnnnorsssssstun", "-1", {false, true, true}},
        {Click::kZweiter, "~~~~~ESZaacdeeeefhiilnnnnorsssssstun", "-2", kOnlyLetzter},
        {Click::kLetzter, "~~~~~ESZaacdeeeefhiilnnnnorsssssstun", "-3", kNone}}},
      {"after the time-out, a typed score and typed letters",
       4,
       "Uhu",
       {"hu meine", "0", kOnlyErster},
       {{Click::kErster, "hu meine     U", "-1", kOnlyZweiter},
        {Click::kZweiter, "hu meine     Uh", "-2", kOnlyLetzter},
        {Click::kLetzter, "hu meine     Uhu", "-3", kNone}}},
      {"a score with no number reads as 0",
       3,
       "Gnu",
       {"gnu", "abc", kOnlyErster},
       {{Click::kErster, "gnu     G", "-1", kOnlyZweiter}}},
      {"a blank in the word is a character like a letter",
       1,
       "Roter Milan",
       {"~MRaeilortn", "7", kOnlyZweiter},
       {{Click::kZweiter, "~MRaeilortn     Ro. . . . . . . . n", " 6", kNone}}},
  };
  return turns;
}

TEST(HintsTest, EachTurnAppendsItsOutlineAndTakesAPointPerClick) {
  for (const Turn& turn : Turns()) {
    SCOPED_TRACE(turn.label);
    HintView view = turn.start;
    for (std::size_t i = 0; i < turn.steps.size(); ++i) {
      SCOPED_TRACE("click " + std::to_string(i + 1));
      const Step& step = turn.steps[i];
      view = Press(step.click, turn.mode, turn.word, view);
      EXPECT_EQ(view.sorted, step.sorted);
      EXPECT_EQ(view.score, step.score);
      EXPECT_EQ(view.buttons, step.buttons);
    }
  }
}

TEST(HintsTest, ModeAndStartButtonsFollowTheTwoOptionBoxes) {
  struct Case {
    bool grossbuchstaben;
    bool letzter;
    std::int32_t mode;
    HintButtons start;
  };
  const Case cases[] = {{true, true, 1, kOnlyZweiter},
                        {true, false, 2, kOnlyZweiter},
                        {false, true, 3, kOnlyErster},
                        {false, false, 4, kOnlyErster}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(HintMode(c.grossbuchstaben, c.letzter), c.mode);
    EXPECT_EQ(TurnStartButtons(c.mode), c.start);
  }
  // Mode 0, before the first turn, enables Erster and Letzter together.
  EXPECT_EQ(TurnStartButtons(0), (HintButtons{true, false, true}));
}

// The dots stop at 27 pairs however long a typed word grows.
TEST(HintsTest, DotsGrowWithTheWordUpToTwentySevenPairs) {
  struct Case {
    std::size_t length;
    std::size_t pairs;
  };
  // The number of pairs is the length minus 3, capped at 27: 29 letters give 26, and 30 or more
  // give 27.
  const Case cases[] = {{4, 1}, {29, 26}, {30, 27}, {31, 27}, {36, 27}, {200, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Builds a word of the given length: "Ab", then length - 3 x's, then "z".
    const Text word = "Ab" + Text(c.length - 3, 'x') + "z";
    Text dots;
    for (std::size_t i = 0; i < c.pairs; ++i) dots += ". ";
    const HintView start{"", "7", kOnlyZweiter};

    EXPECT_EQ(ZweiterHint(1, word, start).sorted, "     Ab" + dots + "z");
    EXPECT_EQ(ZweiterHint(3, word, start).sorted, "b" + dots + "z");
    EXPECT_EQ(LetzterHint(2, word, start).sorted, dots + "z");
    EXPECT_EQ(LetzterHint(4, word, start).sorted, dots + "z");
  }
}

// Only a word typed after the reveal can be this short: the missing characters and
// the dots are appended as nothing, the point is still taken and the buttons still change.
TEST(HintsTest, ShortTypedWordsAppendOnlyWhatTheyHave) {
  struct Case {
    Text word;
    Click click;
    std::int32_t mode;
    Text appended;
  };
  // Missing characters add nothing. "Ab" in mode 1 gives five blanks, "A", "b", no dots because 2
  // - 3 is below 0, then the last letter "b". For "A", its one letter serves as both first and
  // last letter, giving "     AA".
  const Case cases[] = {
      {"", Click::kErster, 4, "     "},       {"", Click::kZweiter, 1, "     "},
      {"", Click::kZweiter, 3, ""},           {"", Click::kLetzter, 2, ""},
      {"A", Click::kErster, 3, "     A"},     {"A", Click::kZweiter, 1, "     AA"},
      {"A", Click::kZweiter, 4, ""},          {"A", Click::kLetzter, 4, "A"},
      {"Ab", Click::kZweiter, 1, "     Abb"}, {"Ab", Click::kZweiter, 3, "bb"},
      {"Ab", Click::kLetzter, 2, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.word + "\" mode " + std::to_string(c.mode));
    const HintView before{"abc", "3", {true, true, true}};
    const HintView after = Press(c.click, c.mode, c.word, before);
    EXPECT_EQ(after.sorted, "abc" + c.appended);
    EXPECT_EQ(after.score, " 2");
    // The buttons after a short word match those after "Elefant", so they do not depend on the
    // word's length.
    EXPECT_EQ(after.buttons, Press(c.click, c.mode, "Elefant", before).buttons);
  }
}

// After "Sortieren" between the two clicks, the second letter joins the fresh letters directly.
TEST(HintsTest, SecondLetterJoinsRewrittenSortedLettersWithoutAGap) {
  const HintView afterErster = ErsterHint(4, "Elefant", {"aeeflnt", "5", kOnlyErster});
  HintView resorted = afterErster;
  resorted.sorted = "aeeflnt";
  // The five-blank gap comes only with the first letter, so the second letter is appended directly
  // after whatever sorted now holds.
  EXPECT_EQ(ZweiterHint(4, "Elefant", resorted).sorted, "aeeflntl");
}

}  // namespace
}  // namespace game
