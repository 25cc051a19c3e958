/*
 * Checks the word list file byte for byte: its length, that every line ends in CR LF, its first
 * and last lines, and that after an empty first line it holds 585 names, 550 of them different,
 * with a fixed count of names per length.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/test_support.h"

namespace {

// Lines 0 to 585, split at CR LF; the text after the last CR LF must be empty.
std::vector<std::string> Lines(const std::string& list) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = list.find("\r\n"); end != std::string::npos;
       end = list.find("\r\n", start)) {
    lines.push_back(list.substr(start, end - start));
    start = end + 2;
  }
  // The list has to end in CR LF; trailing text would be a line this split drops.
  EXPECT_EQ(start, list.size()) << "text after the last CR LF";
  return lines;
}

class Wortliste : public testing::Test {
 protected:
  const std::string list_ = ReadWortliste();
};

TEST_F(Wortliste, HasTheExactShapeOfLines) {
  EXPECT_EQ(list_.size(), 6159u);
  std::size_t crs = 0;
  std::size_t lfs = 0;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    if (list_[i] == '\r') {
      ++crs;
      EXPECT_EQ(list_.substr(i, 2), "\r\n") << "lone CR at " << i + 1;
    }
    lfs += list_[i] == '\n';
  }
  // Each CR was checked to be followed by LF, so equal counts also rule out a lone LF.
  EXPECT_EQ(crs, 586u);
  EXPECT_EQ(lfs, 586u);

  EXPECT_EQ(list_.substr(0, 2), "\r\n");
  EXPECT_EQ(list_.substr(2, 5), "Aal\r\n");
  // Offsets count from 0: Zwergmaus with its CR LF fills bytes 6142 to 6152, and Floh with its CR
  // LF bytes 6153 to 6158, the last of the 6159.
  EXPECT_EQ(list_.substr(6153, 6), "Floh\r\n");
  EXPECT_EQ(list_.substr(6142, 11), "Zwergmaus\r\n");
}

TEST_F(Wortliste, Holds585NamesOf550DifferentWithTheListedLengths) {
  const std::vector<std::string> lines = Lines(list_);
  ASSERT_EQ(lines.size(), 586u);
  EXPECT_EQ(lines[0], "");
  const std::vector<std::string> names(lines.begin() + 1, lines.end());
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 550u);

  std::map<std::size_t, int> linesOfLength;
  for (const std::string& name : names) {
    ASSERT_FALSE(name.empty());
    ++linesOfLength[name.size()];
  }
  // Length to number of names; the counts add up to 585, and no name has 18 characters.
  const std::map<std::size_t, int> expected = {
      {3, 10},  {4, 34},  {5, 72},  {6, 69},  {7, 54}, {8, 61}, {9, 65}, {10, 64},
      {11, 60}, {12, 36}, {13, 25}, {14, 11}, {15, 9}, {16, 9}, {17, 4}, {19, 2},
  };
  EXPECT_EQ(linesOfLength, expected);

  const std::map<std::size_t, std::string> namesOnLines = {
      {26, "B\xE4r"},
      {141, "Floh"},
      {143, "Floh"},
      {269, "Lama"},
      {271, "Lama"},
      {336, "Orang-Utan"},
      {497, "Tasmanischer Teufel"},
      {553, "Wiesel"},
      {555, "Wiesel"},
      {584, "Zwergmaus"},
      {585, "Floh"},
  };
  for (const auto& [line, name] : namesOnLines) {
    EXPECT_EQ(lines[line], name) << "line " << line;
  }
}

}  // namespace
