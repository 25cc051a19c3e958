#pragma once

#include <cstddef>

#include "game/random_source.h"
#include "game/text.h"

namespace game {

// The name that a drawn position of the list leads to: the name on the line after the
// line that holds the position (1-based; a line's CR and LF belong to it).
Text NameAtPosition(const Text& list, std::size_t position);

// Draws a position from 1 to the list's length − 10 and takes the name it leads to;
// with `onlyShort` ("max 10 Buchstaben") names of 10 or more characters are drawn again.
Text DrawName(const Text& list, bool onlyShort, RandomSource& random);

}  // namespace game
