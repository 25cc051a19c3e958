#include "window/picture_box.h"

#include <QPainter>

class PictureBox::Area : public QWidget {
 public:
  explicit Area(QWidget* parent) : QWidget(parent) {
    // The default move handler ignores the event, so Qt hands it on to the box.
    setMouseTracking(true);
  }

  std::vector<QRect> outlines;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A stroked QRect covers one pixel more than its size to the right and below.
    for (const QRect& rect : outlines) painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
};

PictureBox::PictureBox(bool sunkenBorder, const QRect& place, QWidget* parent)
    : QFrame(parent), area_(new Area(this)) {
  if (sunkenBorder) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  }
  // Qt holds a hidden widget's resize event back until it shows, and the panel's scale needs
  // the inner area's size before that.
  setGeometry(place);
  area_->setGeometry(contentsRect());
}

QWidget* PictureBox::area() const { return area_; }

void PictureBox::addOutline(const QRect& rect) {
  area_->outlines.push_back(rect);
  area_->update();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  area_->setGeometry(contentsRect());
}
