#include "core/paytable.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vortane {
namespace {

// The machine's one paytable, row by row from the top: every other test reads it from the game,
// so this is where a changed row shows as a change.
TEST(Paytable, IsTheMachinesOwnRowByRow) {
  struct Row {
    HandResult hand;
    std::string_view spoken_name;
    std::int32_t multiplier;
    Payout payout;
  };
  constexpr Row kRows[] = {
      {HandResult::RoyalFlush, "royal flush", 5000, Payout::Multiplier},
      {HandResult::StraightFlush, "straight flush", 1000, Payout::Multiplier},
      {HandResult::FourOfAKind, "four of a kind", 400, Payout::Multiplier},
      {HandResult::FullHouse, "full house", 70, Payout::Multiplier},
      {HandResult::Flush, "flush", 50, Payout::Multiplier},
      {HandResult::Straight, "straight", 25, Payout::Multiplier},
      {HandResult::ThreeOfAKind, "three of a kind", 5, Payout::Multiplier},
      {HandResult::TwoPair, "two pair", 2, Payout::Multiplier},
      {HandResult::OnePair, "one pair", 0, Payout::Nothing},
  };
  ASSERT_EQ(std::size(kRows), kPaytable.size());
  for (int row = 0; row < kPaytableRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(RowFor(row).hand, kRows[row].hand);
    EXPECT_EQ(RowFor(row).spoken_name, kRows[row].spoken_name);
    EXPECT_EQ(RowFor(row).multiplier, kRows[row].multiplier);
    EXPECT_EQ(RowFor(row).payout, kRows[row].payout);
  }
}

TEST(Paytable, PaysEveryMadeHandButThePairAndNothingForNoHand) {
  EXPECT_FALSE(Pays(HandResult::NoHand));
  EXPECT_FALSE(RowOf(HandResult::NoHand));
  for (int row = 0; row < kPaytableRows; ++row) {
    EXPECT_EQ(Pays(RowFor(row).hand), RowFor(row).multiplier > 0) << row;
  }
}

}  // namespace
}  // namespace vortane
