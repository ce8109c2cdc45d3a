/*
 * Checks how expected wins are written and compared: Hundredths turns a fraction into credits with
 * two decimals, and InDrawUnits brings holds with different numbers of possible draws to one
 * scale.
 */
#include "core/expected_credits.h"

#include <gtest/gtest.h>

namespace vortane {
namespace {

struct Rounding {
  std::int64_t numerator;
  std::int64_t denominator;
  const char* said;
};

TEST(ExpectedCredits, SaysAFractionToTwoDecimalsRoundingHalfAwayFromZero) {
  // 1/200 is exactly half a hundredth and goes out to 0.01, as -1/200 does to -0.01; -1/201 rounds
  // to zero and loses its sign.
  const Rounding cases[] = {
      {2341, 100, "23.41"}, {1500, 47, "31.91"},       {1, 200, "0.01"},     {1, 201, "0.00"},
      {-1, 200, "-0.01"},   {-1, 201, "0.00"},         {199, 200, "1.00"},   {0, 47, "0.00"},
      {5000, 1, "5000.00"}, {-235057, 47, "-5001.21"}, {1001, 2000, "0.50"}, {999, 2000, "0.50"},
  };
  for (const Rounding& rounding : cases) {
    EXPECT_EQ(Hundredths(rounding.numerator, rounding.denominator), rounding.said)
        << rounding.numerator << "/" << rounding.denominator;
  }
}

// Sums of a long run stay exact: only the remainder is ever multiplied by a hundred.
TEST(ExpectedCredits, SaysTheSumsOfAVeryLongRunWithoutOverflow) {
  EXPECT_EQ(Hundredths(INT64_MAX / 2, kDrawsMultiple), "601286755004.91");
}

TEST(ExpectedCredits, CountsEveryHoldsExpectedWinInOneUnitOfTheDraws) {
  for (int replaced = 0; replaced <= kTableSlots; ++replaced) {
    const std::int64_t draws = DrawsReplacing(replaced);
    EXPECT_EQ(InDrawUnits({0, 3 * draws, draws}), 3 * kDrawsMultiple) << replaced;
  }
  // Two draws fit no number of replaced cards, so they are refused.
  EXPECT_THROW(InDrawUnits({0, 1, 2}), std::invalid_argument);
}

}  // namespace
}  // namespace vortane
