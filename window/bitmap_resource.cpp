/*
 * Decodes an uncompressed 24-bit bottom-up BMP resource straight into a pixmap, and hands any file
 * that fails a header or size check to QPixmap's own loader.
 */
#include "window/bitmap_resource.h"

#include <QImage>
#include <QResource>
#include <QtEndian>
#include <utility>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint16 kBitsPerPixel = 24;
constexpr quint32 kUncompressed = 0;

template <typename Value>
Value Field(const uchar* data, qsizetype at) {
  return qFromLittleEndian<Value>(data + at);
}

}  // namespace

QPixmap LoadBitmapResource(const QString& path) {
  const QByteArray bytes = QResource(path).uncompressedData();
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  // Checks the BM signature, a 40-byte info header, 24 bits per pixel and no compression, each
  // read little-endian at its BMP offset.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M' ||
      Field<quint32>(data, 14) != kInfoHeaderSize || Field<quint16>(data, 28) != kBitsPerPixel ||
      Field<quint32>(data, 30) != kUncompressed) {
    return QPixmap(path);
  }
  const qsizetype width = Field<qint32>(data, 18);
  const qsizetype height = Field<qint32>(data, 22);  // positive: the rows run bottom-up
  const qsizetype offset = Field<quint32>(data, 10);
  // Each row is padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16.
  const qsizetype stride = (width * 3 + 3) / 4 * 4;
  // A height of zero or below, as top-down files have, or pixel data running past the end also
  // falls back.
  if (width <= 0 || height <= 0 || offset + stride * height > bytes.size()) return QPixmap(path);

  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  for (qsizetype y = 0; y < height; ++y) {
    const uchar* source = data + offset + (height - 1 - y) * stride;
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (qsizetype x = 0; x < width; ++x, source += 3)
      target[x] = qRgb(source[2], source[1], source[0]);
  }
  return QPixmap::fromImage(std::move(image));
}
