/*
 * Checks the snake picture against fixed geometry and colours. The suite loads the bitmap once,
 * and SetUp stops each test unless the picture is 65 by 590, so the fixed rows and columns stay
 * inside the image. drawnRow reduces a row to its first and last non-white column and its count of
 * non-white pixels. The tests compare those runs, and counts of exact colours, with the head's box
 * and the body's expected bands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "picture_files.h"

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb yellowGreen = qRgb(224, 231, 91);
const QRgb lightOlive = qRgb(169, 188, 0);
const QRgb darkOlive = qRgb(128, 141, 0);

constexpr int headTop = 2;
constexpr int headBottom = 80;
constexpr int headLeft = 3;
constexpr int headRight = 54;

// The drawn pixels of one row: the first and last column that is not white.
struct DrawnRow {
  // -1 marks a row with no drawn pixel; width() then gives 1 while drawnPixels stays 0, so such a
  // row fails any drawnPixels == width() check.
  int left = -1;
  int right = -1;
  int drawnPixels = 0;
  int width() const { return right - left + 1; }
};

class Schlangenbild : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { picture = pictureImage(QStringLiteral("schlangenbild.bmp")); }

  void SetUp() override { ASSERT_EQ(picture.size(), QSize(65, 590)); }

  // Forcing full alpha lets pixels compare equal to the opaque qRgb constants whatever alpha the
  // loaded format carries.
  static QRgb at(int x, int y) { return picture.pixel(x, y) | 0xff000000u; }

  static DrawnRow drawnRow(int y) {
    DrawnRow run;
    for (int x = 0; x < picture.width(); ++x) {
      if (at(x, y) == white) continue;
      if (run.left < 0) run.left = x;
      run.right = x;
      ++run.drawnPixels;
    }
    return run;
  }

  static int count(QRgb colour, int firstRow, int lastRow) {
    int found = 0;
    for (int y = firstRow; y <= lastRow; ++y)
      for (int x = 0; x < picture.width(); ++x) found += at(x, y) == colour;
    return found;
  }

  static QImage picture;
};

QImage Schlangenbild::picture;

// The head fills its place from edge to edge: it starts on its first row and reaches
// its outer columns, and nothing of it lies beyond them.
TEST_F(Schlangenbild, HeadFillsItsPlace) {
  for (int y = 0; y < headTop; ++y)
    EXPECT_EQ(drawnRow(y).drawnPixels, 0) << "row " << y << " is not white";
  EXPECT_GT(drawnRow(headTop).drawnPixels, 0) << "the head starts below row " << headTop;
  int headPixels = 0;
  // Both bounds start past the opposite edge, so the first drawn row sets them.
  int left = picture.width();
  int right = -1;
  for (int y = headTop; y <= headBottom; ++y) {
    const DrawnRow run = drawnRow(y);
    headPixels += run.drawnPixels;
    if (run.drawnPixels == 0) continue;
    left = std::min(left, run.left);
    right = std::max(right, run.right);
  }
  EXPECT_EQ(left, headLeft);
  EXPECT_EQ(right, headRight);
  // The bound is 40 × 60 = 2400 non-white pixels.
  EXPECT_GT(headPixels, 40 * 60) << "the head fills most of its place";
}

// Where the body leaves the head and further down, it lies exactly here.
TEST_F(Schlangenbild, BodyDriftsRightThroughItsGivenColumns) {
  struct BandAt {
    int row;
    int left;
    int right;
  };
  for (const BandAt expected :
       {BandAt{80, 8, 23}, BandAt{300, 26, 38}, BandAt{500, 39, 52}, BandAt{589, 46, 59}}) {
    const DrawnRow run = drawnRow(expected.row);
    EXPECT_GE(run.left, expected.left) << "row " << expected.row;
    EXPECT_LE(run.right, expected.right) << "row " << expected.row;
    EXPECT_GE(run.width(), 13) << "row " << expected.row;
    EXPECT_LE(run.width(), 16) << "row " << expected.row;
    // A count equal to the width means no white pixel lies between the run's ends.
    EXPECT_EQ(run.drawnPixels, run.width()) << "row " << expected.row << " has a gap";
  }
}

TEST_F(Schlangenbild, BodyIsOneUnbrokenNarrowBandWithADarkLeftEdge) {
  for (int y = headBottom + 1; y < picture.height(); ++y) {
    const DrawnRow run = drawnRow(y);
    ASSERT_EQ(run.drawnPixels, run.width()) << "row " << y << " is not one band";
    ASSERT_GE(run.width(), 13) << "row " << y;
    ASSERT_LE(run.width(), 15) << "row " << y;
    // The run's leftmost pixel must be greyer than darkOlive, which is the dark outline expected
    // on every body row.
    ASSERT_LT(qGray(at(run.left, y)), qGray(darkOlive)) << "row " << y << " lacks the outline";
  }
}

TEST_F(Schlangenbild, UsesTheSnakesColours) {
  // The body is taken as 14 pixels wide over 590 − 80 = 510 rows, or 7140 pixels; a third is 2380
  // and a tenth is 714.
  const int bodyPixels = 14 * (picture.height() - headBottom);
  EXPECT_GT(count(yellowGreen, headBottom, picture.height() - 1), bodyPixels / 3)
      << "body mostly yellow-green";
  EXPECT_GT(count(lightOlive, headBottom, picture.height() - 1), bodyPixels / 10) << "body shading";
  EXPECT_GT(count(darkOlive, headBottom, picture.height() - 1), bodyPixels / 10) << "body shading";
  EXPECT_GT(count(yellowGreen, headTop, headBottom), 600) << "head mostly yellow-green";
}

// Eyes with pupils in the upper half of the head, a pink tongue hanging out
// to the lower right.
TEST_F(Schlangenbild, FaceHasEyesAndATongue) {
  int eyeWhite = 0;
  int pupilBlack = 0;
  for (int y = headTop; y <= 40; ++y) {
    const DrawnRow run = drawnRow(y);
    // Only columns strictly inside the run are counted, so white outside the head's outline is
    // never taken for eye white.
    for (int x = run.left + 1; x < run.right; ++x) {
      eyeWhite += at(x, y) == white;
      pupilBlack += at(x, y) == qRgb(0, 0, 0);
    }
  }
  EXPECT_GT(eyeWhite, 2 * 100) << "two large white eyes";
  EXPECT_GT(pupilBlack, 2 * 30) << "two black pupils";

  int pink = 0;
  for (int y = 66; y <= headBottom; ++y) {
    for (int x = 36; x <= headRight; ++x) {
      const QRgb pixel = at(x, y);
      // The test counts strong red with moderate green and at least some blue, which gray, white
      // and the olive greens all fail.
      pink += qRed(pixel) > 200 && qGreen(pixel) < 160 && qBlue(pixel) > 100;
    }
  }
  EXPECT_GT(pink, 10) << "the tongue hangs out to the lower right";
}

}  // namespace
