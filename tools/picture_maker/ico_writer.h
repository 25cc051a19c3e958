#pragma once

#include <QByteArray>
#include <vector>

#include "palette_grid.h"

// A Windows icon file holding the given pictures in this order, each with
// 4 bits per pixel in the standard palette and a transparency mask.
QByteArray icoBytes(const std::vector<PaletteGrid>& images);
