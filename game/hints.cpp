#include "game/hints.h"

#include <algorithm>
#include <cstddef>

#include "game/score.h"

namespace game {
namespace {

const Text kGap = "     ";
// One ". " pair for each letter between the second and the last; 27 pairs at most.
const Text kDots = ". . . . . . . . . . . . . . . . . . . . . . . . . . . ";

// The character at a 0-based position, or nothing when the word is too short.
Text CharacterAt(const Text& word, std::size_t index) {
  return index < word.size() ? word.substr(index, 1) : Text();
}

Text FirstCharacter(const Text& word) { return CharacterAt(word, 0); }
Text SecondCharacter(const Text& word) { return CharacterAt(word, 1); }
// An empty word has no last character; it contributes nothing.
Text LastCharacter(const Text& word) {
  return word.empty() ? Text() : word.substr(word.size() - 1);
}

// The first 2n − 6 characters of the dots text; a word of 3 or fewer characters gets none.
Text Dots(const Text& word) {
  const long wanted = 2L * static_cast<long>(word.size()) - 6L;
  const long count = std::clamp(wanted, 0L, static_cast<long>(kDots.size()));
  return kDots.substr(0, static_cast<std::size_t>(count));
}

// The point is taken in every mode and for every word, even one too short for its hint.
void TakePointFrom(HintView& view) { view.score = TakePoint(view.score); }

}  // namespace

std::int32_t HintMode(bool grossbuchstaben, bool letzter) {
  if (grossbuchstaben) return letzter ? 1 : 2;
  return letzter ? 3 : 4;
}

HintButtons TurnStartButtons(std::int32_t mode) {
  HintButtons buttons;
  switch (mode) {
    case 1:
    case 2:
      buttons.zweiter = true;
      break;
    case 3:
    case 4:
      buttons.erster = true;
      break;
    default:  // before the first turn: the buttons as the window opens
      buttons.erster = true;
      buttons.letzter = true;
      break;
  }
  return buttons;
}

HintView ErsterHint(std::int32_t mode, const Text& word, HintView view) {
  const Text erster = FirstCharacter(word);
  TakePointFrom(view);
  if (mode == 3 || mode == 4) view.sorted += kGap + erster;
  view.buttons.erster = false;
  view.buttons.zweiter = true;
  return view;
}

HintView ZweiterHint(std::int32_t mode, const Text& word, HintView view) {
  const Text zweiter = SecondCharacter(word);
  TakePointFrom(view);
  if (mode == 1 || mode == 2) view.sorted += kGap + FirstCharacter(word) + zweiter;
  if (mode == 1) view.sorted += Dots(word) + LastCharacter(word);
  // The first-letter hint of these modes has appended the gap and the first letter.
  if (mode == 3 || mode == 4) view.sorted += zweiter;
  if (mode == 3) view.sorted += Dots(word) + LastCharacter(word);
  view.buttons.zweiter = false;
  view.buttons.erster = false;
  if (mode == 2 || mode == 4) view.buttons.letzter = true;
  return view;
}

HintView LetzterHint(std::int32_t mode, const Text& word, HintView view) {
  const Text letzter = LastCharacter(word);
  TakePointFrom(view);
  // No gap: the dots follow the second letter directly.
  if (mode == 2 || mode == 4) view.sorted += Dots(word) + letzter;
  view.buttons.letzter = false;
  view.buttons.erster = false;
  view.buttons.zweiter = false;
  return view;
}

}  // namespace game
