#pragma once

#include <QImage>
#include <QString>
#include <vector>

// One row of the snake's body band whose place is fixed by hand; the rows
// between two of them follow a smooth curve.
struct BandRow {
  int row;
  int left;   // left-most column of the band
  int right;  // right-most column of the band
};

// Reads "row left right" lines; '#' starts a comment. Throws
// std::runtime_error on a malformed file or rows out of order.
std::vector<BandRow> readBandRows(const QString& path);

// Paints the body band from the first given row down to the picture's
// bottom edge.
void paintSnakeBody(QImage& picture, const std::vector<BandRow>& bandRows);
