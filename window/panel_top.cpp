#include "window/panel_top.h"

#include <QWidget>

namespace {

constexpr double kPanelUnitsHigh = 100.0;

}  // namespace

PanelTop::PanelTop(QWidget* widget, float top) : widget_(widget) { setTop(top); }

void PanelTop::setTop(float top) {
  top_ = top;
  const QRect inner = widget_->parentWidget()->contentsRect();
  widget_->move(widget_->x(), inner.top() + qRound(top_ * inner.height() / kPanelUnitsHigh));
}
