#pragma once

#include <string>

namespace runtime {

// Text as the game keeps it: one byte per character, Windows-1252.
using Text = std::string;

// A character that Windows-1252 cannot hold becomes "?" (code 63), as typed
// text always did on the game's original platform; nothing else is lost.
Text Cp1252FromUtf16(const std::u16string& text);
std::u16string Utf16FromCp1252(const Text& text);

}  // namespace runtime
