/*
 * Renders an SVG drawing on a white canvas of exactly the expected size and turns every pixel into
 * a darkness value, 255 minus its grey level, stored row by row.
 */
#include "svg_ink.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

InkImage renderSvgInk(const QString& svgPath, QSize expectedSize) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid())
    throw std::runtime_error("cannot read the drawing " + svgPath.toStdString());
  // The size must match exactly, so that one SVG unit becomes one pixel.
  if (renderer.defaultSize() != expectedSize) {
    throw std::runtime_error(QStringLiteral("%1 is %2 x %3, its box is %4 x %5")
                                 .arg(svgPath)
                                 .arg(renderer.defaultSize().width())
                                 .arg(renderer.defaultSize().height())
                                 .arg(expectedSize.width())
                                 .arg(expectedSize.height())
                                 .toStdString());
  }

  QImage canvas(expectedSize, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(expectedSize)));
  }

  InkImage ink{expectedSize, {}};
  ink.darkness.reserve(static_cast<std::size_t>(expectedSize.width() * expectedSize.height()));
  for (int y = 0; y < expectedSize.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < expectedSize.width(); ++x)
      ink.darkness.push_back(static_cast<std::uint8_t>(255 - qGray(row[x])));
  }
  return ink;
}
