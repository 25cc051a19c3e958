#pragma once

#include "window/controls.h"

class QWidget;

// Builds the thirty controls into the form from the one layout table and returns them by name.
Controls BuildControls(QWidget* form);
