#pragma once

#include "game/text.h"

namespace game {

// The score lives only as the text of the score box; each change reads the number
// at its start, computes, and writes the result back with a blank before values >= 0.

// "7", or "5" for a name of at most 10 characters.
Text StartScore(const Text& name);
// One point for a hint: "7" → " 6", "0" → "-1", "Punkte" → "-1".
Text TakePoint(const Text& score);
// The half-time penalty of two points: "7" → " 5", "Punkte" → "-2".
Text TakePenalty(const Text& score);
// What the time-out writes.
inline const Text kTimeOutScore = "0";

}  // namespace game
