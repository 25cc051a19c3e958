#include <QApplication>
#include <QScreen>

#include "window/game_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gorbel"));
  QApplication::setApplicationVersion(QStringLiteral("1.00"));

  GameWindow window;
  QRect place = window.geometry();
  place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  window.move(place.topLeft());
  window.show();
  return app.exec();
}
