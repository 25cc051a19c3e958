#include "window/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QRect CentredOnScreen(QSize size) {
  QRect place(QPoint(), size);
  place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  return place;
}

// The frame's size is known only after the window manager has framed the mapped window,
// which it tells with a move; centring once then leaves later moves to the player.
class CentreWhenFramed final : public QObject {
 public:
  explicit CentreWhenFramed(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move && window_.frameGeometry().size() != window_.size()) {
      window_.removeEventFilter(this);
      window_.move(CentredOnScreen(window_.frameGeometry().size()).topLeft());
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void ShowCentred(QWidget& window) {
  window.move(CentredOnScreen(window.size()).topLeft());
  new CentreWhenFramed(window);
  window.show();
}
