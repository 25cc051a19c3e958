#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources as a pixmap. The two big pictures are uncompressed
// 24-bit bottom-up bitmaps, and decoding them row by row here takes a fraction of the general
// image reader's time, which otherwise is the largest single part of start-up. Any other
// picture goes to the general reader.
QPixmap LoadBitmapResource(const QString& path);
