#pragma once

#include <cstdint>
#include <optional>

namespace game {

// What the window's handlers pass to one another besides the controls. The two flags are
// empty until the first turn sets them, and empty counts as 0 wherever they are read.
struct TurnState {
  std::optional<int> varMischerStop;  // 1: the countdown ends at its next flag test
  std::optional<int> varAbgezogen;    // 1: the half-time penalty of the turn is taken
  std::int32_t lngHilfeModus = 0;     // hint mode, 1 to 4 from the first "Tier" on
};

}  // namespace game
