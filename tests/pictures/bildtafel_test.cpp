#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <vector>

#include "drawing_boxes.h"
#include "neighbour_ink.h"
#include "picture_files.h"

namespace {

constexpr int darkInkAtMost = 110;
constexpr int solidInkAtMost = 62;
constexpr int shadowFrom = 150;

class Bildtafel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { picture = pictureImage(QStringLiteral("bildtafel.bmp")); }

  void SetUp() override { ASSERT_EQ(picture.size(), QSize(809, 467)); }

  static int grey(int x, int y) { return qRed(picture.pixel(x, y)); }
  static bool drawn(int x, int y) { return (picture.pixel(x, y) & 0xffffff) != 0xffffff; }

  static QImage picture;
};

QImage Bildtafel::picture;

TEST_F(Bildtafel, HasNoColour) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
          << "pixel " << x << "," << y << " is " << std::hex << pixel;
    }
  }
}

TEST_F(Bildtafel, DrawsNothingOutsideTheBoxes) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      bool inABox = false;
      for (const Drawing& d : drawings()) inABox = inABox || d.box.contains(x, y);
      ASSERT_TRUE(inABox || !drawn(x, y)) << "drawn pixel " << x << "," << y << " lies in no box";
    }
  }
}

// What the drawing has of its box: a box may reach into a neighbour's name band, and
// the drawing leaves that part empty. `span` runs over the columns and rows of the box
// that lie mostly outside other animals' names.
struct OwnPart {
  QRect span;
  int area = 0;
};

OwnPart ownPartOf(const Drawing& d) {
  std::vector<int> ownInColumn(std::size_t(d.box.width()));
  std::vector<int> ownInRow(std::size_t(d.box.height()));
  OwnPart own;
  for (int y = d.box.top(); y <= d.box.bottom(); ++y) {
    for (int x = d.box.left(); x <= d.box.right(); ++x) {
      if (underAnotherName(d, x, y)) continue;
      ++own.area;
      ++ownInColumn[std::size_t(x - d.box.left())];
      ++ownInRow[std::size_t(y - d.box.top())];
    }
  }
  QPoint first(d.box.right(), d.box.bottom());
  QPoint last(d.box.left(), d.box.top());
  for (int x = d.box.left(); x <= d.box.right(); ++x) {
    if (ownInColumn[std::size_t(x - d.box.left())] * 2 <= d.box.height()) continue;
    first.setX(std::min(first.x(), x));
    last.setX(x);
  }
  for (int y = d.box.top(); y <= d.box.bottom(); ++y) {
    if (ownInRow[std::size_t(y - d.box.top())] * 2 <= d.box.width()) continue;
    first.setY(std::min(first.y(), y));
    last.setY(y);
  }
  own.span = QRect(first, last);
  return own;
}

// Each box holds a drawing that fills what it has of the box, in dark outline with
// light shadow, rather than a stray mark or a drawing placed off its box.
TEST_F(Bildtafel, EveryBoxHoldsAnEmbossedDrawingThatFillsIt) {
  for (const Drawing& d : drawings()) {
    SCOPED_TRACE(d.what);
    const OwnPart own = ownPartOf(d);
    int drawnPixels = 0;
    int darkPixels = 0;
    int shadowPixels = 0;
    QRect extent;
    for (int y = d.box.top(); y <= d.box.bottom(); ++y) {
      for (int x = d.box.left(); x <= d.box.right(); ++x) {
        if (!drawn(x, y)) continue;
        ++drawnPixels;
        darkPixels += grey(x, y) <= darkInkAtMost;
        shadowPixels += grey(x, y) >= shadowFrom;
        extent |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_GE(drawnPixels * 100, own.area * 15) << drawnPixels << " drawn pixels of " << own.area;
    EXPECT_GE(darkPixels, drawnPixels / 8);
    EXPECT_GE(shadowPixels, drawnPixels / 20);
    EXPECT_GE(extent.width() * 10, own.span.width() * 8)
        << "drawn columns " << extent.left() << "-" << extent.right() << " of " << own.span.left()
        << "-" << own.span.right();
    EXPECT_GE(extent.height() * 10, own.span.height() * 8)
        << "drawn rows " << extent.top() << "-" << extent.bottom() << " of " << own.span.top()
        << "-" << own.span.bottom();
  }
}

// The rooster's name band covers column 67 down to row 266; the chick's
// drawing has to stay out of it.
TEST_F(Bildtafel, ChickStaysOutOfTheRoostersBand) {
  for (int y = 262; y <= 266; ++y) EXPECT_FALSE(drawn(67, y)) << "row " << y;
}

// The embossed look: all ink casts a shadow two pixels down and to the
// right, wherever the drawing's box lets it, while up-left of the ink the
// paper often stays white. Solid ink is so dark that even two half-inked
// layers would cast a shadow.
TEST_F(Bildtafel, InkCastsItsShadowToTheLowerRightOnly) {
  const QPoint shadowOffset(2, 2);
  const QRect chickKeptClear(QPoint(67, 262), QPoint(67, 266));
  auto shadowFitsInItsBox = [&](const QPoint& ink) {
    for (const Drawing& d : drawings())
      if (d.box.contains(ink) && !d.box.contains(ink + shadowOffset)) return false;
    return !chickKeptClear.contains(ink + shadowOffset);
  };

  int solidInk = 0;
  int whiteAboveLeft = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QPoint ink(x, y);
      if (grey(x, y) > solidInkAtMost || !shadowFitsInItsBox(ink)) continue;
      ++solidInk;
      const QPoint below = ink + shadowOffset;
      ASSERT_TRUE(drawn(below.x(), below.y())) << "ink at " << x << "," << y << " casts no shadow";
      const QPoint above = ink - shadowOffset;
      whiteAboveLeft += above.x() >= 0 && above.y() >= 0 && !drawn(above.x(), above.y());
    }
  }
  EXPECT_GT(solidInk, 10000);
  EXPECT_GT(whiteAboveLeft * 10, solidInk) << "the shadow seems to surround the ink";
}

}  // namespace
