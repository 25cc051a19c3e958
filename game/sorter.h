#pragma once

#include "game/text.h"

namespace game {

// The sorted letters shown in the upper answer line: codes ascending, a blank shown
// as "~", capitals lowered unless `grossbuchstaben`, and with `letzter` the text's
// last character moved behind the sorted rest.
Text Ordnen(const Text& word, bool grossbuchstaben, bool letzter);

}  // namespace game
