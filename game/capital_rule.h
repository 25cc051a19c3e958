#pragma once

namespace game {

// The capitals that are lowered while "Grossbuchstaben" is not ticked:
// A to Z, Ä, Ö and Ü; lowering adds 32 to the code. No other code changes.
bool IsCapital(int code);
int Lowered(int code);

}  // namespace game
