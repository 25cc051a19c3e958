#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "picture_files.h"

namespace {

struct Drawing {
  const char* what;
  QRect box;
};

Drawing drawing(const char* what, int left, int right, int top, int bottom) {
  return {what, QRect(QPoint(left, top), QPoint(right, bottom))};
}

// The boxes the animal names and the window's pointer regions are laid out by.
const std::vector<Drawing> drawings = {
    drawing("Gottesanbeterin", 8, 112, 21, 90),
    drawing("Ente", 166, 198, 19, 71),
    drawing("left duck", 120, 155, 25, 72),
    drawing("Loewe", 226, 326, 44, 140),
    drawing("Fuchs", 415, 497, 36, 132),
    drawing("Schwertfisch", 519, 632, 19, 84),
    drawing("Giraffe", 620, 717, 51, 224),
    drawing("Schlange", 737, 808, 36, 146),
    drawing("Maus", 6, 77, 127, 196),
    drawing("Eule", 120, 193, 114, 198),
    drawing("Flamingo", 338, 413, 90, 239),
    drawing("Stinktier", 525, 609, 114, 209),
    drawing("Tukan", 234, 324, 175, 287),
    drawing("Fisch", 427, 476, 182, 212),
    drawing("Qualle", 713, 781, 152, 271),
    drawing("Henne", 8, 46, 229, 276),
    drawing("chick", 56, 67, 262, 275),
    drawing("Hahn", 73, 119, 225, 277),
    drawing("Warzenschwein", 427, 564, 224, 321),
    drawing("Nashorn", 574, 714, 249, 329),
    drawing("Kaninchen", 181, 234, 268, 378),
    drawing("Strauss", 315, 393, 257, 423),
    drawing("Skalar", 722, 791, 294, 363),
    drawing("Erdmaennchen", 3, 64, 317, 449),
    drawing("Schmetterling", 85, 149, 330, 406),
    drawing("Leguan", 163, 312, 386, 437),
    drawing("Elefant", 393, 481, 346, 441),
    drawing("Waschbaer", 505, 614, 341, 426),
    drawing("Krebs", 625, 696, 375, 446),
    drawing("Spinne", 713, 807, 380, 457),
};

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
      for (const Drawing& d : drawings) inABox = inABox || d.box.contains(x, y);
      ASSERT_TRUE(inABox || !drawn(x, y)) << "drawn pixel " << x << "," << y << " lies in no box";
    }
  }
}

// Each box holds a drawing that fills it, in dark outline with light shadow,
// rather than a stray mark or a drawing placed off its box.
TEST_F(Bildtafel, EveryBoxHoldsAnEmbossedDrawingThatFillsIt) {
  for (const Drawing& d : drawings) {
    SCOPED_TRACE(d.what);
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
    const int area = d.box.width() * d.box.height();
    EXPECT_GE(drawnPixels * 100, area * 15) << drawnPixels << " drawn pixels of " << area;
    EXPECT_GE(darkPixels, drawnPixels / 8);
    EXPECT_GE(shadowPixels, drawnPixels / 20);
    EXPECT_GE(extent.width() * 10, d.box.width() * 8)
        << "drawn columns " << extent.left() << "-" << extent.right();
    EXPECT_GE(extent.height() * 10, d.box.height() * 8)
        << "drawn rows " << extent.top() << "-" << extent.bottom();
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
    for (const Drawing& d : drawings)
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
