#pragma once

#include "runtime/random_generator.h"

namespace game {

// One random draw as the game makes it: reseed from the clock, then draw a value in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Draw() = 0;
};

class ClockSeededRandom final : public RandomSource {
 public:
  double Draw() override;

 private:
  runtime::RandomGenerator generator_;
};

}  // namespace game
