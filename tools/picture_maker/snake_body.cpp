/*
 * Reads hand-placed band rows from a text file and paints the snake's body band down a picture.
 * paintSnakeBody needs at least two strictly rising rows, which readBandRows guarantees. For each
 * pixel row it picks the pair of hand-placed rows around it. The left edge comes from a smooth
 * cubic and the width from a straight line between them. Each column is coloured by its place
 * across the band and along the repeating scale marks.
 */
#include "snake_body.h"

#include <QFile>
#include <QTextStream>
#include <cmath>
#include <stdexcept>

namespace {

const QRgb yellowGreen = qRgb(224, 231, 91);
const QRgb lightOlive = qRgb(169, 188, 0);
const QRgb darkOlive = qRgb(128, 141, 0);
const QRgb outline = qRgb(62, 70, 0);

// Scale marks repeat down the back every this many rows.
constexpr int markSpacing = 22;

std::runtime_error malformed(const QString& path, int lineNumber) {
  return std::runtime_error(
      QStringLiteral("%1:%2: expected \"row left right\"").arg(path).arg(lineNumber).toStdString());
}

// A cubic through the hand-placed rows, sloped at each of them like the line
// through its two neighbours, so the band bends without corners.
double smoothLeftEdge(const std::vector<BandRow>& rows, std::size_t segment, double row) {
  // Slope of the left edge at hand-placed row k, taken from its neighbours; at either end the
  // missing neighbour is k itself. Rows 0, 10, 20 with lefts 5, 7, 13 give (13 - 5) / 20 = 0.4 at
  // row 10.
  auto slopeAt = [&rows](std::size_t k) {
    const std::size_t before = k == 0 ? 0 : k - 1;
    const std::size_t after = k + 1 == rows.size() ? k : k + 1;
    return double(rows[after].left - rows[before].left) /
           double(rows[after].row - rows[before].row);
  };
  const BandRow& a = rows[segment];
  const BandRow& b = rows[segment + 1];
  const double span = b.row - a.row;
  // t is 0 at a and 1 at b; below the last hand-placed row it grows past 1 and the curve carries
  // on outward.
  const double t = (row - a.row) / span;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.left + (t3 - 2 * t2 + t) * span * slopeAt(segment) +
         (-2 * t3 + 3 * t2) * b.left + (t3 - t2) * span * slopeAt(segment + 1);
}

double linearWidth(const BandRow& a, const BandRow& b, double row) {
  const double widthA = a.right - a.left + 1;
  const double widthB = b.right - b.left + 1;
  return widthA + (widthB - widthA) * (row - a.row) / double(b.row - a.row);
}

// Light falls from the left: a lit stripe next to the outline, shading
// towards the right, and rounded marks along the back.
QRgb bandColour(int column, int width, int rowInMark) {
  // With width 20, column 0 is the outline, column 19 dark olive and columns 17 and 18 light
  // olive; the rest go to the mark test.
  if (column == 0) return outline;
  if (column >= width - 1) return darkOlive;
  if (column >= width - 3) return lightOlive;
  const double centre = (width - 1) / 2.0;
  const double across = std::abs(column - centre) / (width / 2.0 - 1.5);
  const double along = std::abs(rowInMark - markSpacing / 2.0) / 5.0;
  // across is 0 at the centre column, along is 0 at row 11 of each 22-row mark; their squared sum
  // below 0.55 gives the dark core, below 1 the light rim.
  const double mark = across * across + along * along;
  if (mark < 0.55) return darkOlive;
  if (mark < 1.0) return lightOlive;
  return yellowGreen;
}

}  // namespace

std::vector<BandRow> readBandRows(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error("cannot read " + path.toStdString());
  std::vector<BandRow> rows;
  QTextStream in(&file);
  for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
    // Drops everything from '#' on and collapses whitespace, so the split below sees single
    // spaces.
    const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).simplified();
    if (line.isEmpty()) continue;
    const QStringList fields = line.split(QLatin1Char(' '));
    bool ok[3] = {false, false, false};
    if (fields.size() != 3) throw malformed(path, lineNumber);
    const BandRow row{fields[0].toInt(&ok[0]), fields[1].toInt(&ok[1]), fields[2].toInt(&ok[2])};
    // Rows must strictly rise, or a segment's span would be zero or negative.
    if (!ok[0] || !ok[1] || !ok[2] || row.right < row.left ||
        (!rows.empty() && row.row <= rows.back().row))
      throw malformed(path, lineNumber);
    rows.push_back(row);
  }
  if (rows.size() < 2) throw std::runtime_error(path.toStdString() + ": needs at least two rows");
  return rows;
}

void paintSnakeBody(QImage& picture, const std::vector<BandRow>& bandRows) {
  std::size_t segment = 0;
  for (int y = bandRows.front().row; y < picture.height(); ++y) {
    while (segment + 2 < bandRows.size() && y > bandRows[segment + 1].row) ++segment;
    const int left = int(std::lround(smoothLeftEdge(bandRows, segment, y)));
    const int width = int(std::lround(linearWidth(bandRows[segment], bandRows[segment + 1], y)));
    const int rowInMark = (y - bandRows.front().row) % markSpacing;
    for (int column = 0; column < width; ++column)
      picture.setPixel(left + column, y, bandColour(column, width, rowInMark));
  }
}
