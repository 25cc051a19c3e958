#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

// How dark an SVG drawing is at each pixel: 0 where it is white (or empty),
// 255 where it is black. White fills hide whatever ink lies beneath them.
struct InkImage {
  QSize size;
  std::vector<std::uint8_t> darkness;  // row by row, top row first

  std::uint8_t at(int x, int y) const {
    return darkness[static_cast<std::size_t>(y * size.width() + x)];
  }
};

// Renders the SVG file one SVG unit to one pixel. Throws std::runtime_error
// when the file cannot be read or is not of the expected size.
InkImage renderSvgInk(const QString& svgPath, QSize expectedSize);
