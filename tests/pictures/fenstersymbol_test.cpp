/*
 * Checks the window icon at two levels: its raw bytes must form a two-image 16-colour icon with
 * the standard palette and nothing after it, and each image as Qt decodes it must be a round face,
 * opaque only on its disc, with a black outline, features above and below its middle, and only
 * yellow and black plus two olive pixels in the small one. A last test checks that the desktop
 * picture matches the large icon.
 */
#include <gtest/gtest.h>

#include <QImageReader>
#include <array>
#include <cmath>
#include <map>

#include "picture_files.h"

namespace {

// A 6-byte header, two directory entries of 16 bytes, and images of 744 and 296 bytes add up to
// 1078.
constexpr int iconFileBytes = 1078;
constexpr int fileHeaderBytes = 6;
constexpr int directoryEntryBytes = 16;
constexpr int infoHeaderBytes = 40;

const QRgb yellow = qRgb(255, 255, 0);
const QRgb black = qRgb(0, 0, 0);
const QRgb darkOlive = qRgb(128, 128, 0);

// The 16 colours each image's palette must hold, in this order.
const std::array<QRgb, 16> standardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// 4-bit colour rows and 1-bit mask rows, each padded to whole 4-byte words.
int imageBytes(int size) {
  // Trace for 32: a colour row of 128 bits takes 16 bytes and a mask row of 32 bits takes 4, so 40
  // + 64 + 20 × 32 = 744; for 16 the rows take 8 and 4 bytes, giving 296.
  const int colourRow = (size * 4 + 31) / 32 * 4;
  const int maskRow = (size + 31) / 32 * 4;
  return infoHeaderBytes + 16 * 4 + (colourRow + maskRow) * size;
}

TEST(FenstersymbolFile, HoldsA32And16PixelImageIn16Colours) {
  const QByteArray bytes = pictureBytes(QStringLiteral("fenstersymbol.ico"));
  ASSERT_EQ(bytes.size(), iconFileBytes);
  EXPECT_EQ(u16At(bytes, 0), 0u);
  EXPECT_EQ(u16At(bytes, 2), 1u) << "an icon, not a cursor";
  ASSERT_EQ(u16At(bytes, 4), 2u);

  int expectedOffset = fileHeaderBytes + 2 * directoryEntryBytes;
  for (const int size : {32, 16}) {
    SCOPED_TRACE(size);
    const int entry = fileHeaderBytes + (size == 32 ? 0 : directoryEntryBytes);
    EXPECT_EQ(u8At(bytes, entry), std::uint32_t(size));
    EXPECT_EQ(u8At(bytes, entry + 1), std::uint32_t(size));
    EXPECT_EQ(u8At(bytes, entry + 2), 16u) << "colours";
    EXPECT_EQ(u16At(bytes, entry + 4), 1u) << "planes";
    EXPECT_EQ(u16At(bytes, entry + 6), 4u) << "bits per pixel";
    EXPECT_EQ(u32At(bytes, entry + 8), std::uint32_t(imageBytes(size)));
    // An assertion, since the header checks below read at this offset.
    ASSERT_EQ(u32At(bytes, entry + 12), std::uint32_t(expectedOffset));

    const int header = expectedOffset;
    EXPECT_EQ(u32At(bytes, header), std::uint32_t(infoHeaderBytes));
    EXPECT_EQ(i32At(bytes, header + 4), size);
    // The header height counts colour rows and mask rows together, so it is twice the width.
    EXPECT_EQ(i32At(bytes, header + 8), 2 * size) << "colour rows and mask rows";
    EXPECT_EQ(u16At(bytes, header + 14), 4u) << "bits per pixel";
    EXPECT_EQ(u32At(bytes, header + 16), 0u) << "uncompressed";
    for (int i = 0; i < 16; ++i) {
      const int colour = header + infoHeaderBytes + 4 * i;
      // Palette entries store blue, green, red and a spare byte.
      EXPECT_EQ(qRgb(int(u8At(bytes, colour + 2)), int(u8At(bytes, colour + 1)),
                     int(u8At(bytes, colour))),
                standardPalette[std::size_t(i)])
          << "palette entry " << i;
    }
    expectedOffset += imageBytes(size);
  }
  EXPECT_EQ(expectedOffset, iconFileBytes) << "nothing follows the two images";
}

class FenstersymbolImage : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    QImageReader reader(QStringLiteral(PICTURES_DIR "/fenstersymbol.ico"));
    ASSERT_EQ(reader.imageCount(), 2);
    for (int i = 0; i < reader.imageCount(); ++i) {
      ASSERT_TRUE(reader.jumpToImage(i));
      // Converting to ARGB32 turns the mask into alpha, which opaque and transparent test.
      const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
      if (image.width() == GetParam()) icon = image;
    }
    ASSERT_EQ(icon.size(), QSize(GetParam(), GetParam())) << "Qt finds no image of this size";
  }

  bool opaque(int x, int y) const { return qAlpha(icon.pixel(x, y)) == 255; }
  bool transparent(int x, int y) const { return qAlpha(icon.pixel(x, y)) == 0; }
  // Forces full alpha so the colour compares equal to the opaque qRgb constants.
  QRgb colour(int x, int y) const { return icon.pixel(x, y) | 0xff000000u; }
  // Distance from a pixel's centre to the image centre: for 32 pixels, pixel 16,16 lies hypot(0.5,
  // 0.5) ≈ 0.71 away.
  double fromCentre(int x, int y) const {
    return std::hypot(x + 0.5 - icon.width() / 2.0, y + 0.5 - icon.height() / 2.0);
  }

  QImage icon;
};

// Opaque exactly on a round disc: solid within it, clear beyond it.
TEST_P(FenstersymbolImage, IsARoundFaceOnTransparency) {
  const double radius = icon.width() / 2.0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      // For 32 pixels the radius is 16: closer than 14.5 must be opaque, beyond 16.5 clear, and
      // the band between may be either but never partly transparent.
      if (fromCentre(x, y) < radius - 1.5)
        EXPECT_TRUE(opaque(x, y)) << x << "," << y;
      else if (fromCentre(x, y) > radius + 0.5)
        EXPECT_TRUE(transparent(x, y)) << x << "," << y;
      else
        EXPECT_TRUE(opaque(x, y) || transparent(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(colour(icon.width() / 2, icon.height() / 2), yellow);
}

TEST_P(FenstersymbolImage, HasABlackOutlineAndFeaturesInBothHalves) {
  const double radius = icon.width() / 2.0;
  int featuresAbove = 0;
  int featuresBelow = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      if (!opaque(x, y)) continue;
      // The edge tests come first, so the neighbour lookups never leave the image.
      const bool rim = x == 0 || y == 0 || x == icon.width() - 1 || y == icon.height() - 1 ||
                       transparent(x - 1, y) || transparent(x + 1, y) || transparent(x, y - 1) ||
                       transparent(x, y + 1);
      if (rim)
        EXPECT_EQ(colour(x, y), black) << "outline at " << x << "," << y;
      else if (colour(x, y) == black && fromCentre(x, y) < radius - 2)
        (y < icon.height() / 2 ? featuresAbove : featuresBelow) += 1;
    }
  }
  EXPECT_GE(featuresAbove, icon.width() / 2) << "two eyes";
  EXPECT_GE(featuresBelow, icon.width() / 2) << "the mouth";
}

TEST_P(FenstersymbolImage, UsesYellowBlackAndOnlyTheSmallImagesTwoOlivePixels) {
  std::map<QRgb, int> colours;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (opaque(x, y)) ++colours[colour(x, y)];
  // Reading colours[darkOlive] adds a zero entry when absent, so it is erased either way before
  // the different colours are counted.
  const int olive = colours[darkOlive];
  colours.erase(darkOlive);
  EXPECT_EQ(olive, icon.width() == 16 ? 2 : 0);
  EXPECT_EQ(colours.size(), 2u);
  EXPECT_GT(colours[yellow], colours[black]);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, FenstersymbolImage, ::testing::Values(32, 16));

TEST(DesktopIcon, ShowsTheLargeWindowIcon) {
  QImageReader reader(QStringLiteral(PICTURES_DIR "/fenstersymbol.ico"));
  // A reader not told to jump reads the first image, which the assertion below requires to be the
  // 32-pixel one.
  const QImage fromIcon = reader.read().convertToFormat(QImage::Format_ARGB32);
  const QImage desktop =
      pictureImage(QStringLiteral("gorbel.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(fromIcon.size(), QSize(32, 32));
  ASSERT_EQ(desktop.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb a = fromIcon.pixel(x, y);
      const QRgb b = desktop.pixel(x, y);
      ASSERT_EQ(qAlpha(a), qAlpha(b)) << x << "," << y;
      // Only opaque pixels must match in colour; fully transparent ones need agree only in alpha.
      if (qAlpha(a) == 255) {
        ASSERT_EQ(a, b) << x << "," << y;
      }
    }
  }
}

}  // namespace
