/*
 * Reads a hand-drawn square picture from text into a PaletteGrid and turns a grid into an image.
 * readPaletteGrid checks every row's width and the row count against the size the caller expects.
 * That keeps PaletteGrid::at within range for the grids it returns.
 */
#include "palette_grid.h"

#include <QFile>
#include <QTextStream>
#include <stdexcept>

#include "standard_palette.h"

namespace {

std::runtime_error malformed(const QString& path, const QString& problem) {
  return std::runtime_error((path + QLatin1String(": ") + problem).toStdString());
}

}  // namespace

PaletteGrid readPaletteGrid(const QString& path, int expectedSize) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error("cannot read " + path.toStdString());
  PaletteGrid grid;
  grid.size = expectedSize;
  QTextStream in(&file);
  int rows = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // Comment lines and blank lines are skipped and not counted. Row numbers in the messages
    // therefore count pixel rows only, from 0.
    if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty()) continue;
    // size() counts UTF-16 units, so a 32-pixel row must be exactly 32 characters long.
    if (line.size() != expectedSize)
      throw malformed(path,
                      QStringLiteral("row %1 is not %2 pixels wide").arg(rows).arg(expectedSize));
    for (const QChar pixel : line) {
      bool isDigit = false;
      // Base 16 accepts 0-9 and a-f in either case, giving indices 0 to 15; '.' fails this parse
      // and is checked first.
      const int index = QString(pixel).toInt(&isDigit, 16);
      if (pixel == QLatin1Char('.'))
        grid.indices.push_back(PaletteGrid::transparent);
      else if (isDigit)
        grid.indices.push_back(index);
      else
        throw malformed(path, QStringLiteral("unknown pixel '%1' in row %2").arg(pixel).arg(rows));
    }
    ++rows;
  }
  // Too few or too many pixel rows are both rejected.
  if (rows != expectedSize)
    throw malformed(path, QStringLiteral("%1 rows, expected %2").arg(rows).arg(expectedSize));
  return grid;
}

QImage toImage(const PaletteGrid& grid) {
  // ARGB32 lets transparent pixels keep alpha 0.
  QImage image(grid.size, grid.size, QImage::Format_ARGB32);
  for (int y = 0; y < grid.size; ++y) {
    for (int x = 0; x < grid.size; ++x) {
      const int index = grid.at(x, y);
      image.setPixel(
          x, y, index == PaletteGrid::transparent ? qRgba(0, 0, 0, 0) : standardPalette[index]);
    }
  }
  return image;
}
