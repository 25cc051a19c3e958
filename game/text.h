#pragma once

#include "runtime/cp1252.h"

namespace game {

// Every text of the game is Windows-1252 bytes; the window converts at its edge.
using Text = runtime::Text;

}  // namespace game
