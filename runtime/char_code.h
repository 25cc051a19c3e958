#pragma once

#include "runtime/cp1252.h"

namespace runtime {

// The Windows-1252 code (0 to 255) of the first character of a one-character text.
int CharCode(const Text& character);

// The one-character text of a Windows-1252 code (0 to 255).
Text CodeChar(int code);

}  // namespace runtime
