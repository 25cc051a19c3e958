/*
 * Writes a Windows icon file into memory. It is a 6-byte header, one 16-byte directory entry per
 * picture, and then each picture as a 40-byte info header, a 16-colour palette, 4-bit colour rows
 * and 1-bit mask rows. All numbers are stored little-endian through the putU helpers. The
 * directory offsets come from imageBytes before any picture is written, so imageBytes and putImage
 * must agree byte for byte.
 */
#include "ico_writer.h"

#include <cstdint>

#include "standard_palette.h"

namespace {

constexpr int fileHeaderBytes = 6;
constexpr int directoryEntryBytes = 16;
constexpr int infoHeaderBytes = 40;
constexpr int paletteBytes = 16 * 4;

// Keeps only the low 8 bits, so larger values wrap.
void putU8(QByteArray& out, int value) { out.append(static_cast<char>(value & 0xff)); }

void putU16(QByteArray& out, int value) {
  putU8(out, value);
  putU8(out, value >> 8);
}

void putU32(QByteArray& out, std::uint32_t value) {
  putU16(out, int(value & 0xffff));
  putU16(out, int(value >> 16));
}

// Bitmap rows are padded to whole 4-byte words.
int paddedRowBytes(int bits) { return (bits + 31) / 32 * 4; }

// For size 32: 32 × 4 = 128 bits gives 16 bytes a row, times 32 rows = 512.
int colourBytes(const PaletteGrid& image) { return paddedRowBytes(image.size * 4) * image.size; }

// For size 16: 16 bits pad to 4 bytes a row, times 16 rows = 64.
int maskBytes(const PaletteGrid& image) { return paddedRowBytes(image.size) * image.size; }

// For size 32 this is 40 + 64 + 512 + 128 = 744; for size 16 it is 40 + 64 + 128 + 64 = 296.
int imageBytes(const PaletteGrid& image) {
  return infoHeaderBytes + paletteBytes + colourBytes(image) + maskBytes(image);
}

// Rows go bottom-up. Transparent pixels are colour 0 with their mask bit set,
// which Windows draws as "leave the background alone".
void putImage(QByteArray& out, const PaletteGrid& image) {
  putU32(out, infoHeaderBytes);
  putU32(out, std::uint32_t(image.size));
  // The icon format counts the colour rows and the mask rows together, hence twice the size.
  putU32(out, std::uint32_t(image.size * 2));  // colour rows and mask rows
  putU16(out, 1);                              // planes
  putU16(out, 4);                              // bits per pixel
  putU32(out, 0);                              // uncompressed
  putU32(out, std::uint32_t(colourBytes(image) + maskBytes(image)));
  putU32(out, 0);
  putU32(out, 0);
  putU32(out, 16);
  putU32(out, 0);
  // Each palette entry is stored blue, green, red and then a zero byte.
  for (const QRgb colour : standardPalette) {
    putU8(out, qBlue(colour));
    putU8(out, qGreen(colour));
    putU8(out, qRed(colour));
    putU8(out, 0);
  }
  for (int y = image.size - 1; y >= 0; --y) {
    QByteArray row(paddedRowBytes(image.size * 4), '\0');
    for (int x = 0; x < image.size; ++x) {
      const int index = image.at(x, y) == PaletteGrid::transparent ? 0 : image.at(x, y);
      // Two pixels share a byte, and the even x goes into the high nibble.
      row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    out.append(row);
  }
  for (int y = image.size - 1; y >= 0; --y) {
    QByteArray row(paddedRowBytes(image.size), '\0');
    for (int x = 0; x < image.size; ++x) {
      if (image.at(x, y) == PaletteGrid::transparent)
        row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(row);
  }
}

}  // namespace

QByteArray icoBytes(const std::vector<PaletteGrid>& images) {
  QByteArray out;
  putU16(out, 0);  // reserved
  putU16(out, 1);  // an icon, not a cursor
  putU16(out, int(images.size()));
  // The first picture starts after the header and all directory entries; for two pictures that is
  // 6 + 2 × 16 = 38.
  std::uint32_t offset = std::uint32_t(fileHeaderBytes + directoryEntryBytes * int(images.size()));
  for (const PaletteGrid& image : images) {
    // Width and height each take one byte.
    putU8(out, image.size);
    putU8(out, image.size);
    putU8(out, 16);  // colours
    putU8(out, 0);
    putU16(out, 1);  // planes
    putU16(out, 4);  // bits per pixel
    putU32(out, std::uint32_t(imageBytes(image)));
    putU32(out, offset);
    // The next picture follows directly, for example 38 + 744 = 782 for the 16-pixel icon after a
    // 32-pixel one.
    offset += std::uint32_t(imageBytes(image));
  }
  // Pictures are written in directory order, so each one lands at its recorded offset.
  for (const PaletteGrid& image : images) putImage(out, image);
  return out;
}
