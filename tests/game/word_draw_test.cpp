#include "game/word_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/game/test_support.h"

namespace {

using game::DrawName;
using game::NameAtPosition;
using game::Text;

constexpr std::size_t kDrawablePositions = 6149;

// The value that draws `position` from the word list's 6,149 positions.
double ValueFor(std::size_t position) {
  return (static_cast<double>(position) - 0.5) / kDrawablePositions;
}

class WordDraw : public testing::Test {
 protected:
  // The expected name for every drawable position, counted line by line: each position
  // of a line, its CR LF included, leads to the name on the next line.
  std::vector<Text> ExpectedNameByPosition() const {
    std::vector<Text> lines;
    for (std::size_t start = 0, end; (end = list_.find("\r\n", start)) != Text::npos;
         start = end + 2) {
      lines.push_back(list_.substr(start, end - start));
    }
    std::vector<Text> nameAt(1);  // positions count from 1
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
      nameAt.insert(nameAt.end(), lines[line].size() + 2, lines[line + 1]);
    }
    nameAt.resize(kDrawablePositions + 1);
    return nameAt;
  }

  // Where a line with this text begins (1-based); its positions lead to the next line's name.
  std::size_t PositionOfLine(const Text& name) const { return list_.find("\n" + name + "\r") + 2; }

  const Text list_ = ReadWortliste();
};

TEST_F(WordDraw, EveryPositionLeadsToTheNameOnTheNextLine) {
  ASSERT_EQ(list_.size(), kDrawablePositions + 10);
  const std::vector<Text> expected = ExpectedNameByPosition();
  std::map<Text, int> positionsOfName;
  int positionsOfShortNames = 0;
  for (std::size_t position = 1; position <= kDrawablePositions; ++position) {
    const Text name = NameAtPosition(list_, position);
    ASSERT_EQ(name, expected[position]) << "position " << position;
    ++positionsOfName[name];
    positionsOfShortNames += name.size() <= 9;
  }
  EXPECT_EQ(positionsOfName["Aal"], 2);
  EXPECT_EQ(positionsOfName["Mondfisch"], 28);
  EXPECT_EQ(positionsOfName["Floh"], 27);
  EXPECT_EQ(positionsOfName["Wiesel"], 27);
  EXPECT_EQ(positionsOfName["Taube"], 21);
  EXPECT_EQ(positionsOfName["Schnabeltier"], 21);
  EXPECT_EQ(positionsOfName.size(), 550u);
  EXPECT_EQ(positionsOfShortNames, 3719);
}

TEST_F(WordDraw, NamedPositionsOfTheList) {
  const struct {
    std::size_t first;
    std::size_t last;
    Text name;
  } ranges[] = {
      {1, 2, "Aal"},
      {3, 7, "Adler"},
      {5196, 5216, "Taube"},
      {6143, 6149, "Floh"},
  };
  for (const auto& range : ranges) {
    for (std::size_t position = range.first; position <= range.last; ++position) {
      EXPECT_EQ(NameAtPosition(list_, position), range.name) << position;
    }
  }
  EXPECT_NE(NameAtPosition(list_, 5195), "Taube");
  EXPECT_NE(NameAtPosition(list_, 5217), "Taube");
}

TEST_F(WordDraw, TheDrawnValueScalesToPositionsOneTo6149) {
  const struct {
    double value;
    Text name;
  } cases[] = {
      {0.0, "Aal"},
      {ValueFor(3), "Adler"},
      {ValueFor(5196), "Taube"},
      {std::nextafter(1.0, 0.0), "Floh"},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.value});
    EXPECT_EQ(DrawName(list_, false, random), c.name) << c.value;
    EXPECT_EQ(random.draws(), 1u);
  }
}

TEST_F(WordDraw, OnlyShortDrawsAgainUntilANameOfAtMostNineCharacters) {
  const double toAmeisenbaer = ValueFor(PositionOfLine("Ameise"));          // 10 characters
  const double toOrangUtan = ValueFor(PositionOfLine("Opossum"));           // 10 with its hyphen
  const double toAmeisenloewe = ValueFor(PositionOfLine("Ameisenb\xE4r"));  // 11
  const double toAlligator = ValueFor(PositionOfLine("Albatros"));          // 9

  ScriptedRandom everyName({toAmeisenbaer});
  EXPECT_EQ(DrawName(list_, false, everyName), "Ameisenb\xE4r");

  ScriptedRandom shortOnly({toAmeisenbaer, toOrangUtan, toAmeisenloewe, toAlligator});
  EXPECT_EQ(DrawName(list_, true, shortOnly), "Alligator");
  EXPECT_EQ(shortOnly.draws(), 4u);
}

// Lists of another shape give an empty name where the scan or the measure would run
// past the end, and a draw from a list of fewer than 11 characters has no position at all.
TEST(WordDrawOnOtherLists, NeverReadsPastTheEnd) {
  const struct {
    Text list;
    std::size_t position;
    Text name;
  } positions[] = {
      {"", 1, ""},
      {"\r\nAal\r\nBoa", 0, ""},
      {"\r\nAal\r\nBoa", 2, "Aal"},
      {"\r\nAal\r\nBoa", 3, ""},
      {"\r\nAal\r\nBoa", 10, ""},
      {"\r\nAal\r\nBoa", 11, ""},
      {"\r\nAal\r\n", 7, ""},
      // The measure counts a CR before the line feed: without it, the last letter is cut.
      {"\nAal\nBoa\n", 1, "Aa"},
  };
  for (const auto& p : positions) {
    EXPECT_EQ(NameAtPosition(p.list, p.position), p.name) << p.position;
  }
  const Text lists[] = {"", "\r\nAal", "\r\nAal\r\nBoa", "abcdefghijklmnop", "Ameisenbaer\r\nElch"};
  for (const Text& list : lists) {
    for (const bool onlyShort : {false, true}) {
      ScriptedRandom random({0.0, 0.5, std::nextafter(1.0, 0.0), 1.0, -1.0});
      EXPECT_EQ(DrawName(list, onlyShort, random), "") << list;
    }
  }
}

}  // namespace
