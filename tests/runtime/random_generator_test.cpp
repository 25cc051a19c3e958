/*
 * Checks how RandomGenerator behaves under reseeding. Reseeding with the same value, even many
 * times in a row, must not restart a fixed sequence. Draws made after reseeds with an almost
 * unchanged clock value must stay in [0, 1) and fill ten equal buckets evenly.
 */
#include "runtime/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

using runtime::RandomGenerator;

std::vector<double> Draws(RandomGenerator& generator, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(generator.NextRandom());
  }
  return draws;
}

TEST(RandomGenerator, ReseedWithTheSameValueDoesNotReplayTheDraws) {
  for (const double seed : {0.0, 45296.125, 86399.9921875}) {
    RandomGenerator generator;
    generator.Reseed(seed);
    const std::vector<double> afterFirst = Draws(generator, 4);
    generator.Reseed(seed);
    const std::vector<double> afterSecond = Draws(generator, 4);
    // The two runs of four draws after equal seeds must differ, which requires the seed to be
    // combined with the state the first draws left behind.
    EXPECT_NE(afterFirst, afterSecond) << seed;
  }
}

TEST(RandomGenerator, BackToBackReseedsStillMoveTheState) {
  RandomGenerator generator;
  std::set<double> firstDraws;
  for (int i = 0; i < 1000; ++i) {
    generator.Reseed(123.5);
    firstDraws.insert(generator.NextRandom());
  }
  // A thousand distinct first draws after the same Reseed require every Reseed to move the state
  // even with no draw in between.
  EXPECT_EQ(firstDraws.size(), 1000u);
}

// The game reseeds before every draw with a clock that has mostly not moved: the
// draws must still spread evenly over [0, 1).
TEST(RandomGenerator, DrawsReseededWithAnUnchangedClockSpreadEvenlyInRange) {
  RandomGenerator generator;
  constexpr int kDraws = 20000;
  constexpr int kBuckets = 10;
  std::array<int, kBuckets> perBucket{};
  for (int i = 0; i < kDraws; ++i) {
    // Half the draws use one seed and half use a seed 1/64 higher, standing in for a clock that
    // barely moves.
    generator.Reseed(i < kDraws / 2 ? 3600.0 : 3600.015625);
    const double draw = generator.NextRandom();
    ASSERT_GE(draw, 0.0);
    ASSERT_LT(draw, 1.0);
    ++perBucket[static_cast<int>(draw * kBuckets)];
  }
  for (const int count : perBucket) {
    // Each of the 10 buckets expects 20000 / 10 = 2000 draws, give or take 250.
    EXPECT_NEAR(count, kDraws / kBuckets, 250);
  }
}

}  // namespace
