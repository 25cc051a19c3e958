#include <QApplication>

#include "window/game_window.h"
#include "window/screen_placement.h"

int main(int argc, char* argv[]) {
  // The game takes no options, not even the toolkit's own: Qt sees only the program's name.
  char fallbackName[] = "Gorbel";
  char* nameOnly[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
  int nameOnlyCount = 1;
  QApplication app(nameOnlyCount, nameOnly);
  QApplication::setApplicationName(QStringLiteral("Gorbel"));
  QApplication::setApplicationVersion(QStringLiteral("1.00"));

  GameWindow window;
  ShowCentred(window);
  return app.exec();
}
