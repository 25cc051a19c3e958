/*
 * Converts text both ways between the game's Windows-1252 text and Qt's UTF-16 strings.
 */
#include "window/text_edge.h"

#include <QLineEdit>

#include "runtime/cp1252.h"

QString ToQString(const game::Text& text) {
  return QString::fromStdU16String(runtime::Utf16FromCp1252(text));
}

game::Text FromQString(const QString& text) {
  return runtime::Cp1252FromUtf16(text.normalized(QString::NormalizationForm_C).toStdU16String());
}

void WriteText(QLineEdit* box, const game::Text& text) {
  box->setText(ToQString(text));
  // setText leaves the cursor at the end, which scrolls a wide text to show its tail.
  box->setCursorPosition(0);
}
