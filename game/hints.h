#pragma once

#include <cstdint>

#include "game/text.h"

namespace game {

// Which hint buttons show: "1. Buchstabe", "2. Buchstabe", "letzter B.".
struct HintButtons {
  bool erster = false;
  bool zweiter = false;
  bool letzter = false;
  bool operator==(const HintButtons& other) const {
    return erster == other.erster && zweiter == other.zweiter && letzter == other.letzter;
  }
};

// The controls a hint reads and writes: the sorted letters, the score text, the buttons.
struct HintView {
  Text sorted;
  Text score;
  HintButtons buttons;
};

// The mode of a new turn from "Grossbuchstaben" and "Letzter Buchstabe": 1 to 4.
std::int32_t HintMode(bool grossbuchstaben, bool letzter);
// The one hint button that a new turn of this mode shows; for mode 0 (no turn yet)
// the buttons as the window opens: "1. Buchstabe" and "letzter B.".
HintButtons TurnStartButtons(std::int32_t mode);

// Each hint takes a point, then appends its share of the word's outline as the mode
// decides, then hides and shows buttons. `word` is the solution box's text at the click.
// A character that a short typed word lacks is appended as nothing, and the point is still taken.
HintView ErsterHint(std::int32_t mode, const Text& word, HintView view);
HintView ZweiterHint(std::int32_t mode, const Text& word, HintView view);
HintView LetzterHint(std::int32_t mode, const Text& word, HintView view);

}  // namespace game
