/*
 * Checks the random numbers behind the card picks and the clock that gives seconds of the day:
 * range, even spread over 52 cards, and reseeding that carries the sequence on instead of
 * restarting it.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace vortane {
namespace {

TEST(FoldingGenerator, ValuesStayWithinZeroAndOne) {
  FoldingGenerator generator;
  for (int i = 0; i < 100000; ++i) {
    const float r = generator.Next();
    ASSERT_GE(r, 0.0f);
    // A value of exactly 1 would turn 52 * r into index 52, one past the last card.
    ASSERT_LT(r, 1.0f);
  }
}

TEST(FoldingGenerator, CardsAreSpreadEvenlyOverTheDeck) {
  // Reseeded before every pick as the table does, from a clock that moves slowly.
  FoldingGenerator generator;
  std::array<int, 52> counts{};
  constexpr int kPicks = 520000;
  for (int i = 0; i < kPicks; ++i) {
    // Fifty picks in a row share one seed, then it rises by 1/64 second; a generator that
    // restarted on each reseed would pick the same card fifty times.
    generator.Reseed(36000.0f + static_cast<float>(i / 50) * 0.015625f);
    ++counts[static_cast<int>(52.0 * generator.Next())];
  }
  const double expected = kPicks / 52.0;
  double chi_square = 0;
  for (int count : counts) chi_square += (count - expected) * (count - expected) / expected;
  // 51 degrees of freedom: the 99.9th percentile is about 87.
  EXPECT_LT(chi_square, 87.0);
}

TEST(FoldingGenerator, ReseedingWithTheSameValueNeverRepeatsThePreviousValue) {
  FoldingGenerator generator;
  generator.Reseed(1234.5f);
  float previous = generator.Next();
  for (int i = 0; i < 10000; ++i) {
    generator.Reseed(1234.5f);
    const float next = generator.Next();
    ASSERT_NE(next, previous) << "attempt " << i;
    previous = next;
  }
}

TEST(LocalClock, GivesSecondsWithinOneDay) {
  LocalClock clock;
  const float seconds = clock.SecondsSinceMidnight();
  EXPECT_GE(seconds, 0.0f);
  EXPECT_LT(seconds, 86401.0f);
}

}  // namespace
}  // namespace vortane
