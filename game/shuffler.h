#pragma once

#include "game/random_source.h"
#include "game/text.h"

namespace game {

// Every character of the word once, in the order in which a rejection draw first hits
// its position; capitals lowered unless `grossbuchstaben`. Blanks and hyphens stay as they are.
Text Mischen(const Text& word, bool grossbuchstaben, RandomSource& random);

}  // namespace game
