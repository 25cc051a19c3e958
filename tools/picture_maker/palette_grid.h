#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A small square picture drawn by hand as text, one character per pixel:
// a hex digit is that colour of the standard palette, '.' is transparent.
struct PaletteGrid {
  static constexpr int transparent = -1;

  int size = 0;
  std::vector<int> indices;  // row by row, top row first

  int at(int x, int y) const { return indices[static_cast<std::size_t>(y * size + x)]; }
};

// Lines starting with '#' are comments. Throws std::runtime_error unless
// the file holds exactly expectedSize lines of expectedSize pixels.
PaletteGrid readPaletteGrid(const QString& path, int expectedSize);

QImage toImage(const PaletteGrid& grid);
