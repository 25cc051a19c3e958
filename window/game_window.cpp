#include "window/game_window.h"

GameWindow::GameWindow(QWidget* parent) : QWidget(parent) {}
