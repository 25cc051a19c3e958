#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

// The committed picture files, read straight from assets/pictures/.
QByteArray pictureBytes(const QString& fileName);
QImage pictureImage(const QString& fileName);

// Little-endian fields, as Windows bitmaps and icons store them.
std::uint32_t u8At(const QByteArray& bytes, int offset);
std::uint32_t u16At(const QByteArray& bytes, int offset);
std::uint32_t u32At(const QByteArray& bytes, int offset);
std::int32_t i32At(const QByteArray& bytes, int offset);
