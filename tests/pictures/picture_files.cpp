/*
 * Loads the committed picture files from the directory that PICTURES_DIR names at build time, and
 * reads little-endian integers from raw bytes. A failed open yields an empty byte array. Each
 * wider reader is built from two narrower ones, low half first.
 */
#include "picture_files.h"

#include <QFile>

QByteArray pictureBytes(const QString& fileName) {
  QFile file(QStringLiteral(PICTURES_DIR "/") + fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage pictureImage(const QString& fileName) {
  return QImage(QStringLiteral(PICTURES_DIR "/") + fileName);
}

std::uint32_t u8At(const QByteArray& bytes, int offset) {
  return static_cast<std::uint8_t>(bytes.at(offset));
}

std::uint32_t u16At(const QByteArray& bytes, int offset) {
  // Bytes 0x34 then 0x12 give 0x1234.
  return u8At(bytes, offset) | u8At(bytes, offset + 1) << 8;
}

std::uint32_t u32At(const QByteArray& bytes, int offset) {
  return u16At(bytes, offset) | u16At(bytes, offset + 2) << 16;
}

std::int32_t i32At(const QByteArray& bytes, int offset) {
  return static_cast<std::int32_t>(u32At(bytes, offset));
}
