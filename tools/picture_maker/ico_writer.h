#pragma once

#include "palette_grid.h"

#include <QByteArray>

#include <vector>

// A Windows icon file holding the given pictures in this order, each with
// 4 bits per pixel in the standard palette and a transparency mask.
QByteArray icoBytes(const std::vector<PaletteGrid>& images);
