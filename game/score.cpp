#include "game/score.h"

#include "runtime/text_number.h"

namespace game {
namespace {

constexpr std::size_t kLongNameLength = 11;  // from here on a name starts at the higher score

Text ScoreLessBy(const Text& score, double points) {
  return runtime::NumberToText(runtime::TextToNumber(score) - points);
}

}  // namespace

Text StartScore(const Text& name) { return name.size() < kLongNameLength ? "5" : "7"; }

Text TakePoint(const Text& score) { return ScoreLessBy(score, 1); }

Text TakePenalty(const Text& score) { return ScoreLessBy(score, 2); }

}  // namespace game
