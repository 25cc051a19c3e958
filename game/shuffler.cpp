#include "game/shuffler.h"

#include <cstddef>
#include <vector>

#include "game/capital_rule.h"
#include "runtime/char_code.h"

namespace game {
namespace {

// A position from 0 to count − 1 (the word's positions 1 to count). A source that
// strays outside [0, 1) is held to the word's ends rather than read past them. For the
// non-negative values left, truncation is the whole part, without a library call per draw.
std::size_t DrawIndex(RandomSource& random, std::size_t count) {
  const double scaled = random.Draw() * static_cast<double>(count);
  if (!(scaled >= 0.0)) {
    return 0;
  }
  return scaled < static_cast<double>(count) ? static_cast<std::size_t>(scaled) : count - 1;
}

}  // namespace

Text Mischen(const Text& word, bool grossbuchstaben, RandomSource& random) {
  // One mark per position of the word, so a typed text of any length fits.
  std::vector<char> used(word.size(), 0);
  Text shuffled;
  shuffled.reserve(word.size());
  while (shuffled.size() < word.size()) {
    const std::size_t index = DrawIndex(random, word.size());
    if (used[index] != 0) {
      continue;
    }
    const int code = runtime::CharCode(word.substr(index, 1));
    shuffled += runtime::CodeChar(grossbuchstaben ? code : Lowered(code));
    used[index] = 1;
  }
  return shuffled;
}

}  // namespace game
