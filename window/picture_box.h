#pragma once

#include <QFrame>
#include <QRect>
#include <vector>

// A container of controls, with or without a sunken border. Its controls live in area(), the
// inner area inside the border, which cuts them off at its edges and draws the box's outline
// rectangles behind them. Pointer moves over the inner area's own background count as moves
// over the box.
class PictureBox : public QFrame {
 public:
  PictureBox(bool sunkenBorder, const QRect& place, QWidget* parent);

  QWidget* area() const;
  // A rectangle outline in the inner area's pixels, drawn in the window-text colour.
  void addOutline(const QRect& rect);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Area;
  Area* area_;
};
