#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "game/random_source.h"
#include "game/text.h"

// Hands out the given values in turn, from the start again after the last.
class ScriptedRandom final : public game::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double Draw() override {
    ++draws_;
    return values_[(draws_ - 1) % values_.size()];
  }
  std::size_t draws() const { return draws_; }

 private:
  std::vector<double> values_;
  std::size_t draws_ = 0;
};

// The word list exactly as the program carries it.
inline game::Text ReadWortliste() {
  std::ifstream file(WORTLISTE_PATH, std::ios::binary);
  return game::Text(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
