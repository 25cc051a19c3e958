#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// A control of the game window by its name; a missing one ends the test program at once.
inline QWidget* NamedControl(const QWidget& window, const QString& name) {
  auto* widget = window.findChild<QWidget*>(name);
  if (!widget) qFatal("no control %s", qPrintable(name));
  return widget;
}
