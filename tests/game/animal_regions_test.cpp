/*
 * Tests AnimalNameAt, which turns a point in twips on the animal picture into an animal name in
 * Windows-1252 bytes, or into kSentence where no band applies. Most points are given in screen
 * pixels and turned into twips at 15 per pixel. The tests cover the inside of every band, spots
 * where a drawing lies outside its band, the limits between columns and bands, and points outside
 * the picture or at fractional twips.
 */
#include "game/animal_regions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

const Text kSentence = "Diese und weitere Tiere kommen vor!";
// Pixel(27, 160) becomes X 405, Y 2400, so every pixel lands on a whole twip.
constexpr float kTwipsPerPixel = 15.0f;

struct Point {
  float x;
  float y;
  Text expected;
};

// Used only in failure messages; it names the point in twips, the unit the function receives.
std::string Where(const Point& point) {
  return "X " + std::to_string(point.x) + ", Y " + std::to_string(point.y);
}

Point Pixel(int column, int row, const Text& expected) {
  return {column * kTwipsPerPixel, row * kTwipsPerPixel, expected};
}

// EXPECT_EQ instead of ASSERT_EQ, so one wrong point does not hide the rest of the list.
void ExpectNames(const std::vector<Point>& points) {
  for (const Point& point : points) {
    EXPECT_EQ(AnimalNameAt(point.x, point.y), point.expected) << Where(point);
  }
}

// One pixel inside every band, names in Windows-1252 bytes.
TEST(AnimalRegionsTest, EveryBandNamesItsAnimal) {
  ExpectNames({
      Pixel(27, 60, "Gottesanbeterin"), Pixel(27, 160, "Maus"),
      Pixel(27, 233, "Henne"),          Pixel(27, 350, "Erdm\xE4nnchen"),
      Pixel(117, 233, "Hahn"),          Pixel(117, 366, "Schmetterling"),
      Pixel(217, 56, "Ente"),           Pixel(217, 166, "Eule"),
      Pixel(217, 316, "Kaninchen"),     Pixel(217, 433, "Leguan"),
      Pixel(283, 93, "L\xF6we"),        Pixel(283, 237, "Tukan"),
      Pixel(283, 433, "Leguan"),        Pixel(366, 167, "Flamingo"),
      Pixel(366, 366, "Strau\xDF"),     Pixel(433, 56, "Fuchs"),
      Pixel(433, 166, "Fisch"),         Pixel(433, 300, "Warzenschwein"),
      Pixel(433, 416, "Elefant"),       Pixel(500, 266, "Warzenschwein"),
      Pixel(500, 383, "Waschb\xE4r"),   Pixel(566, 56, "Schwertfisch"),
      Pixel(566, 166, "Stinktier"),     Pixel(566, 266, "Warzenschwein"),
      Pixel(566, 383, "Waschb\xE4r"),   Pixel(617, 266, "Nashorn"),
      Pixel(617, 383, "Krebs"),         Pixel(683, 113, "Giraffe"),
      Pixel(683, 266, "Nashorn"),       Pixel(683, 383, "Krebs"),
      Pixel(766, 80, "Schlange"),       Pixel(766, 200, "Qualle"),
      Pixel(766, 333, "Skalar"),        Pixel(766, 416, "Spinne"),
  });
}

// Parts of a drawing that lie outside its band give a neighbour's name or the sentence, and these
// points hold that as it is.
TEST(AnimalRegionsTest, DrawingsThatTheBandsCoverOnlyRoughly) {
  ExpectNames({
      Pixel(180, 45, "Ente"),      // the right duck
      Pixel(138, 50, kSentence),   // the left duck
      Pixel(145, 160, kSentence),  // the owl's body
      Pixel(185, 175, "Eule"),     // the right end of the owl's branch
      Pixel(238, 66, "Ente"),      // the lion's tail tuft
      Pixel(640, 315, "Krebs"),    // the rhinoceros's legs
      Pixel(30, 350, "Erdm\xE4nnchen"), Pixel(60, 350, kSentence),  // between column 1 and column 2
  });
}

TEST(AnimalRegionsTest, NoNameOnAColumnLimitAtAnyHeight) {
  // Pixel columns 0, 300, 400, 600, 800 and 808 are X 0, 4500, 6000, 9000, 12000 and 12120 twips.
  // Every row from 0 to 466 is tried on each column, 2802 points in all.
  const int limitColumns[] = {0, 300, 400, 600, 800, 808};
  for (int column : limitColumns) {
    for (int row = 0; row <= 466; ++row) {
      // ASSERT_EQ ends the test at the first failing pixel, so a broken limit does not fill the
      // log with hundreds of messages.
      ASSERT_EQ(AnimalNameAt(column * kTwipsPerPixel, row * kTwipsPerPixel), kSentence)
          << "pixel column " << column << ", row " << row;
    }
  }
}

// Column 1 includes each band's upper limit in the band below it; the others exclude both.
TEST(AnimalRegionsTest, BandLimits) {
  ExpectNames({
      Pixel(27, 119, "Gottesanbeterin"),
      Pixel(27, 120, "Maus"),
      Pixel(27, 199, "Maus"),
      Pixel(27, 200, "Henne"),
      Pixel(27, 267, "Erdm\xE4nnchen"),
      // Y = 3000 in each of the other columns
      Pixel(100, 200, kSentence),
      Pixel(200, 200, kSentence),
      Pixel(280, 200, "Tukan"),
      Pixel(350, 200, "Flamingo"),
      Pixel(430, 200, kSentence),
      Pixel(500, 200, kSentence),
      Pixel(560, 200, kSentence),
      Pixel(620, 200, kSentence),
      Pixel(680, 200, kSentence),
      Pixel(760, 200, "Qualle"),
      // Y = 4500
      Pixel(100, 300, kSentence),
      Pixel(200, 300, "Kaninchen"),
      Pixel(280, 300, kSentence),
      Pixel(350, 300, "Strau\xDF"),
      Pixel(430, 300, "Warzenschwein"),
      Pixel(500, 300, kSentence),
      Pixel(560, 300, kSentence),
      Pixel(620, 300, kSentence),
      Pixel(680, 300, kSentence),
      Pixel(760, 300, kSentence),
      // Y = 6000
      Pixel(100, 400, kSentence),
      Pixel(200, 400, kSentence),
      Pixel(280, 400, kSentence),
      Pixel(350, 400, "Strau\xDF"),
      Pixel(430, 400, "Elefant"),
  });
}

// Raw twips here. The limits at X 2000, 4000, 8000 and 9500 are excluded on both sides, so one
// twip to either side already gives an animal: at Y 3500, 1999 gives Hahn, and at Y 5500, 2001
// gives Schmetterling.
TEST(AnimalRegionsTest, SingleExcludedValuesBetweenNeighbouringColumns) {
  ExpectNames({
      {2000, 3500, kSentence},
      {2000, 5500, kSentence},
      {1999, 3500, "Hahn"},
      {2001, 5500, "Schmetterling"},
      {4000, 6500, kSentence},
      {3999, 6500, "Leguan"},
      {4001, 6500, "Leguan"},
      {8000, 4000, kSentence},
      {8000, 5000, kSentence},
      {9500, 4000, kSentence},
      {9500, 5000, kSentence},
      {9499, 4000, "Nashorn"},
      {9501, 5000, "Krebs"},
  });
}

// The top band has no limit above the picture: at X 400, Y -1 and -100000 still give
// Gottesanbeterin, while X -1 gives the sentence. Fractions show where the limits fall: X 799.5 is
// inside column 1 and 800 is not; at Y 3500, X 1000 gives the sentence and 1000.5 gives Hahn.
TEST(AnimalRegionsTest, OutsideThePictureAndFractions) {
  ExpectNames({
      {400, -1, "Gottesanbeterin"},
      {400, -100000, "Gottesanbeterin"},
      {-1, 900, kSentence},
      {12000, 3000, kSentence},
      {13000, 3000, kSentence},
      {400, 7000, kSentence},
      {6500, 7000, kSentence},
      {6500, 9000, kSentence},
      {799.5f, 900, "Gottesanbeterin"},
      {800, 900, kSentence},
      {0.5f, 900, "Gottesanbeterin"},
      {400, 1799.5f, "Gottesanbeterin"},
      {400, 6999.5f, "Erdm\xE4nnchen"},
      {1500, 3000.5f, "Hahn"},
      {1500, 3999.5f, "Hahn"},
      {1000.5f, 3500, "Hahn"},
      {1000, 3500, kSentence},
  });
}

}  // namespace
}  // namespace game
