/*
 * Checks that each picture file is a plain 24-bit Windows bitmap, reading the header fields at
 * their fixed byte offsets and the file size that row padding implies, then that Qt decodes it to
 * the listed size.
 */
#include <gtest/gtest.h>

#include "picture_files.h"

namespace {

struct BitmapFile {
  const char* name;
  int width;
  int height;
  int fileBytes;
};

// Lets GoogleTest show the parameter by its file name in failure messages.
void PrintTo(const BitmapFile& file, std::ostream* out) { *out << file.name; }

class BitmapFormat : public ::testing::TestWithParam<BitmapFile> {};

constexpr int fileHeaderBytes = 14;
constexpr int infoHeaderBytes = 40;

TEST_P(BitmapFormat, IsAnUncompressedBottomUp24BitWindowsBitmap) {
  const BitmapFile expected = GetParam();
  const QByteArray bytes = pictureBytes(QString::fromLatin1(expected.name));
  ASSERT_EQ(bytes.size(), expected.fileBytes);

  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  EXPECT_EQ(u32At(bytes, 2), std::uint32_t(expected.fileBytes));
  EXPECT_EQ(u32At(bytes, 10), std::uint32_t(fileHeaderBytes + infoHeaderBytes))
      << "pixels follow the headers";
  EXPECT_EQ(u32At(bytes, 14), std::uint32_t(infoHeaderBytes));
  EXPECT_EQ(i32At(bytes, 18), expected.width);
  EXPECT_EQ(i32At(bytes, 22), expected.height) << "a positive height stores the rows bottom-up";
  EXPECT_EQ(u16At(bytes, 26), 1u) << "planes";
  EXPECT_EQ(u16At(bytes, 28), 24u) << "bits per pixel";
  EXPECT_EQ(u32At(bytes, 30), 0u) << "BI_RGB, no compression";
  EXPECT_EQ(u32At(bytes, 46), 0u) << "no colour table";

  // Rows pad to whole 4-byte words: width 809 needs 2427 bytes, padded to 2428, and 54 + 2428 ×
  // 467 gives 1133930.
  const int rowBytes = (expected.width * 3 + 3) / 4 * 4;
  EXPECT_EQ(fileHeaderBytes + infoHeaderBytes + rowBytes * expected.height, expected.fileBytes);
}

TEST_P(BitmapFormat, DecodesToItsSize) {
  const BitmapFile expected = GetParam();
  const QImage image = pictureImage(QString::fromLatin1(expected.name));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BitmapFormat,
    ::testing::Values(BitmapFile{"bildtafel.bmp", 809, 467, 1133930},
                      BitmapFile{"schlangenbild.bmp", 65, 590, 115694}),
    [](const auto& info) {
      // Test names take the file name up to its first dot, such as bildtafel.
      return QString::fromLatin1(info.param.name).section('.', 0, 0).toStdString();
    });

}  // namespace
