#pragma once

#include "game/text.h"

namespace game {

// What the help line shows for the pointer over the animal picture, at (x, y) in twips
// from the picture's top-left corner, fractions counting: the name of the animal under
// the pointer, or the picture's sentence outside every band.
Text AnimalNameAt(float x, float y);

}  // namespace game
