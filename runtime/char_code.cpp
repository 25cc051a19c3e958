#include "runtime/char_code.h"

namespace runtime {

int CharCode(const Text& character) {
  // Callers always pass one character; an empty text has no code and gives 0.
  if (character.empty()) {
    return 0;
  }
  return static_cast<unsigned char>(character.front());
}

Text CodeChar(int code) {
  // Only the low byte counts, so a code outside 0 to 255 still gives one character.
  return Text(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF)));
}

}  // namespace runtime
