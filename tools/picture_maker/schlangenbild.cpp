/*
 * Builds the snake picture on a white 65 by 590 canvas: the body band from its row file is painted
 * first, then the head SVG is drawn over it at its default size from the top-left corner.
 */
#include "schlangenbild.h"

#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "snake_body.h"

namespace {

constexpr int pictureWidth = 65;
constexpr int pictureHeight = 590;

}  // namespace

QImage composeSchlangenbild(const QString& headSvgPath, const QString& bodyPath) {
  QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  paintSnakeBody(picture, readBandRows(bodyPath));

  QSvgRenderer head(headSvgPath);
  if (!head.isValid())
    throw std::runtime_error("cannot read the drawing " + headSvgPath.toStdString());
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  head.render(&painter, QRectF(QPointF(0, 0), QSizeF(head.defaultSize())));
  return picture;
}
