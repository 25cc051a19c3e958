#pragma once

#include <cstdint>

#include "runtime/cp1252.h"

namespace runtime {

// " 6", " 0", "-2": a blank before values of 0 and more, no decimal point for whole numbers.
Text NumberToText(double value);

// The number at the start of the text, leading blanks skipped, a minus sign allowed;
// 0 when no number stands there (" 6" gives 6, "-2" gives -2, "Punkte" gives 0).
double TextToNumber(const Text& text);

// Plain digits with no blank ("5").
Text IntegerToText(std::int16_t value);

}  // namespace runtime
