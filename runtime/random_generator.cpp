#include "runtime/random_generator.h"

#include <cstring>

namespace runtime {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The finaliser of splitmix64: a bijection that spreads every input bit over the output.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::Reseed(double seed) {
  std::uint64_t seedBits = 0;
  std::memcpy(&seedBits, &seed, sizeof seedBits);
  // The seed joins the running state instead of replacing it: the same seed twice
  // in a row leads to different states, so the draws after it never repeat.
  state_ = Mix(state_ ^ Mix(seedBits + kGoldenGamma));
}

double RandomGenerator::NextRandom() {
  state_ += kGoldenGamma;
  constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
  return static_cast<double>(Mix(state_) >> 11) * kTwoToMinus53;
}

}  // namespace runtime
