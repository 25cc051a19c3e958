#include "game/sorter.h"

#include <array>
#include <cstddef>

#include "game/capital_rule.h"
#include "runtime/char_code.h"

namespace game {
namespace {

constexpr int kBlank = 32;
constexpr char kShownBlank = '~';

// The letters in ascending code order, blanks shown as "~" only after sorting so that
// they stand in front. Counting the 256 codes gives the same order as the exchange sort
// of the table of codes, for a text of any length.
Text SortedLetters(const Text& word, bool grossbuchstaben) {
  std::array<std::size_t, 256> countOfCode{};
  for (std::size_t position = 0; position < word.size(); ++position) {
    const int code = runtime::CharCode(word.substr(position, 1));
    ++countOfCode[grossbuchstaben ? code : Lowered(code)];
  }
  Text sorted;
  sorted.reserve(word.size());
  for (int code = 0; code < 256; ++code) {
    const Text shown = code == kBlank ? Text(1, kShownBlank) : runtime::CodeChar(code);
    for (std::size_t i = 0; i < countOfCode[code]; ++i) {
      sorted += shown;
    }
  }
  return sorted;
}

// The word's last character, exactly as typed, goes behind the rest: its first exact
// match moves. A lowered capital or a blank shown as "~" no longer matches and stays.
Text WithLastLetterAtEnd(const Text& sorted, char lastLetter) {
  if (sorted.back() == lastLetter) {
    return sorted;
  }
  const std::size_t hit = sorted.find(lastLetter);
  if (hit == Text::npos) {
    return sorted;
  }
  return sorted.substr(0, hit) + sorted.substr(hit + 1) + lastLetter;
}

}  // namespace

Text Ordnen(const Text& word, bool grossbuchstaben, bool letzter) {
  const Text sorted = SortedLetters(word, grossbuchstaben);
  if (!letzter || word.empty()) {
    return sorted;
  }
  return WithLastLetterAtEnd(sorted, word.back());
}

}  // namespace game
