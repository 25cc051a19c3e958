#pragma once

#include <cstdint>

namespace runtime {

// The game's one random generator. Callers reseed from the clock before every draw,
// often with the same clock value as the time before; a reseed mixes the value into
// the state instead of replacing it, so it never replays the draws after the last reseed.
class RandomGenerator {
 public:
  void Reseed(double seed);
  // Uniform, at least 0 and below 1.
  double NextRandom();

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace runtime
