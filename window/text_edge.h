#pragma once

#include <QString>

#include "game/text.h"

// Text crosses between the widgets and the game here, and only here.
QString ToQString(const game::Text& text);
game::Text FromQString(const QString& text);
