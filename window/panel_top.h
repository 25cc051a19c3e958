#pragma once

class QWidget;

// A control inside the snake panel whose top is kept in panel units (0 at the panel's inner
// top, 100 at its inner bottom). Qt places widgets in whole pixels, so the exact top is kept
// here, in single precision, and the widget is drawn at the nearest pixel.
class PanelTop {
 public:
  PanelTop() = default;
  PanelTop(QWidget* widget, float top);

  float top() const { return top_; }
  void setTop(float top);

 private:
  QWidget* widget_ = nullptr;
  float top_ = 0.0f;
};
