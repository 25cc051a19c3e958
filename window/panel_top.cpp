/*
 * Keeps a panel control's top in panel units as a float, reading it from the widget's laid-out
 * pixel top once and writing pixels back on each setTop.
 */
#include "window/panel_top.h"

#include <QWidget>

namespace {

constexpr double kPanelUnitsHigh = 100.0;

}  // namespace

PanelTop::PanelTop(QWidget* widget)
    : widget_(widget),
      top_(static_cast<float>(kPanelUnitsHigh * (widget->y() - innerTop()) / innerHeight())) {}

void PanelTop::setTop(float top) {
  top_ = top;
  // With inner top 2, inner height 200 and top 25.3, the widget moves to 2 + round(50.6) = 53.
  widget_->move(widget_->x(), innerTop() + qRound(top_ * innerHeight() / kPanelUnitsHigh));
}

int PanelTop::innerTop() const { return widget_->parentWidget()->contentsRect().top(); }

int PanelTop::innerHeight() const { return widget_->parentWidget()->contentsRect().height(); }
