#pragma once

class QWidget;

// A control inside the snake panel whose top is kept in panel units (0 at the panel's inner
// top, 100 at its inner bottom). Qt places widgets in whole pixels, so the exact top is kept
// here, in single precision, and the widget is drawn at the nearest pixel.
class PanelTop {
 public:
  PanelTop() = default;
  // Takes the scale as the widget stands: its top is where the layout put it.
  explicit PanelTop(QWidget* widget);

  float top() const { return top_; }
  void setTop(float top);

 private:
  int innerTop() const;
  int innerHeight() const;

  QWidget* widget_ = nullptr;
  float top_ = 0.0f;
};
