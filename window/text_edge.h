#pragma once

#include <QString>

#include "game/text.h"

class QLineEdit;

// Text crosses between the widgets and the game here, and only here.
QString ToQString(const game::Text& text);
// Composes a letter typed or pasted with a separate accent into one character first, so
// that it arrives whole wherever Windows-1252 has it.
game::Text FromQString(const QString& text);

// Replaces a box's whole text and shows it from its first character, as a text box does
// when the program sets its text, however wide the text is.
void WriteText(QLineEdit* box, const game::Text& text);
