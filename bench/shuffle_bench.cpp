#include <benchmark/benchmark.h>

#include <string>

#include "game/random_source.h"
#include "game/shuffler.h"
#include "game/text.h"

namespace {

// The rejection draw reseeds from the clock before each draw and redraws every hit on a
// used position, so its cost grows faster than the word: a long name and a long typed text.
const game::Text kLongestName =
    "Amerikanischer Elch";  // 19 characters, as the longest listed names
const game::Text kLongTypedText = [] {
  game::Text text;
  while (text.size() < 200) text += "Er stand auf seines Schlosses Zinnen ";
  return text.substr(0, 200);
}();

void Shuffle(benchmark::State& state, const game::Text& word) {
  game::ClockSeededRandom random;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::Mischen(word, true, random));
  }
  state.SetLabel(std::to_string(word.size()) + " characters");
}

void BM_ShuffleLongestName(benchmark::State& state) { Shuffle(state, kLongestName); }
void BM_ShuffleLongTypedText(benchmark::State& state) { Shuffle(state, kLongTypedText); }

BENCHMARK(BM_ShuffleLongestName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShuffleLongTypedText)->Unit(benchmark::kMicrosecond);

}  // namespace
