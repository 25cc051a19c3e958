#pragma once

#include <QLine>
#include <QSize>

#include "window/controls.h"

class QWidget;

// The layout's unit: 15 twips to the pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

// Builds the thirty controls into the form from the one layout table and returns them by name.
// Each control's object name is its name in the table.
Controls BuildControls(QWidget* form);

// The form's inner size in pixels.
QSize FormInnerSize();
// The line Line1 in the form's pixels; the form draws it behind its controls.
QLine Line1InForm();
