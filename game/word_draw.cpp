#include "game/word_draw.h"

#include <cmath>

#include "runtime/char_code.h"

namespace game {
namespace {

constexpr int kLineFeed = 10;
constexpr std::size_t kPositionsNotDrawn = 10;  // the draw stays this far before the list's end
constexpr std::size_t kMeasureOfLongName = 10;  // a name with this measure or more is not short

// The code at a 1-based position, or nothing past the end of the list.
bool CodeAt(const Text& list, std::size_t position, int& code) {
  if (position < 1 || position > list.size()) {
    return false;
  }
  code = runtime::CharCode(list.substr(position - 1, 1));
  return true;
}

// The name's first position and its measure: the distance from there to the line feed that
// ends it, which is the name's length + 1 when the line ends with CR LF. False when the list
// ends before a line feed is found.
bool LocateName(const Text& list, std::size_t position, std::size_t& nameStart,
                std::size_t& measure) {
  std::size_t at = position;
  int code = 0;
  do {
    if (!CodeAt(list, at, code)) {
      return false;
    }
    ++at;
  } while (code != kLineFeed);
  measure = 0;
  do {
    ++measure;
    if (!CodeAt(list, at + measure, code)) {
      return false;
    }
  } while (code != kLineFeed);
  nameStart = at;
  return true;
}

std::size_t DrawablePositions(const Text& list) {
  return list.size() > kPositionsNotDrawn ? list.size() - kPositionsNotDrawn : 0;
}

// The whole part of the draw times the count, plus 1; a source outside [0, 1) is held to 1 to
// count.
std::size_t DrawPosition(RandomSource& random, std::size_t count) {
  const double scaled = std::floor(random.Draw() * static_cast<double>(count));
  if (!(scaled >= 0.0)) {
    return 1;
  }
  const double last = static_cast<double>(count - 1);
  return static_cast<std::size_t>(scaled < last ? scaled : last) + 1;
}

}  // namespace

Text NameAtPosition(const Text& list, std::size_t position) {
  std::size_t nameStart = 0;
  std::size_t measure = 0;
  if (!LocateName(list, position, nameStart, measure)) {
    return Text();
  }
  return list.substr(nameStart - 1, measure - 1);
}

Text DrawName(const Text& list, bool onlyShort, RandomSource& random) {
  const std::size_t drawable = DrawablePositions(list);
  if (drawable == 0) {
    return Text();
  }
  for (;;) {
    std::size_t nameStart = 0;
    std::size_t measure = 0;
    if (!LocateName(list, DrawPosition(random, drawable), nameStart, measure)) {
      return Text();
    }
    if (!onlyShort || measure <= kMeasureOfLongName) {
      return list.substr(nameStart - 1, measure - 1);
    }
  }
}

}  // namespace game
