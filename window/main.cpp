#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "window/game_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gorbel"));
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/fenstersymbol.ico")));

  GameWindow window;
  QRect place = window.geometry();
  place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  window.move(place.topLeft());
  window.show();
  return app.exec();
}
