/*
 * Checks the wording of the banners, both the spoken English and the shown text. The listed cases
 * fix the words for a hand as dealt and as drawn. A sweep over the paytable then compares the
 * spoken words with the table of shown banners.
 */
#include "core/banner_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/session.h"
#include "tests/support/game/banner_texts.h"

namespace vortane {
namespace {

struct SpokenCase {
  HandResult made;
  std::int32_t win;
  const char* dealt;
  const char* drawn;
};

TEST(SpokenBanner, SaysEachBannerOfTheGameInEnglish) {
  // After the draw the hand decides whether anything is said, not the amount: one pair with a win
  // of 0 is silent, while three of a kind with a win of 0 still says "win 0".
  const std::array<SpokenCase, 7> cases = {{
      {HandResult::OnePair, 0, "one pair", ""},
      {HandResult::Straight, 250, "straight", "straight, win 250"},
      {HandResult::StraightFlush, 1000, "straight flush", "straight flush, win 1000"},
      {HandResult::TwoPair, 2, "two pair", "two pair, win 2"},
      {HandResult::FullHouse, 210, "full house", "full house, win 210"},
      {HandResult::RoyalFlush, 50000, "royal flush", "royal flush, win 50000"},
      {HandResult::ThreeOfAKind, 0, "three of a kind", "three of a kind, win 0"},
  }};
  for (const SpokenCase& c : cases) {
    SCOPED_TRACE(c.dealt);
    EXPECT_EQ(SpokenDealtBanner(c.made), c.dealt);
    EXPECT_EQ(SpokenDrawnBanner(c.made, c.win), c.drawn);
  }
}

// A drawn banner is spoken exactly where the evaluator shows one: the blank banner of a hand that
// pays nothing says nothing.
TEST(SpokenBanner, SaysTheWinOfEveryRowWhoseBannerShowsIt) {
  for (int row = 0; row < kPaytableRows; ++row) {
    SCOPED_TRACE(row);
    const HandResult made = RowFor(row).hand;
    const bool shown = !testing::kBannerTexts[static_cast<std::size_t>(row)].drawn.empty();
    // The win of 35 goes to each row, whatever that row pays, so a silent row is silent because of
    // its hand.
    EXPECT_EQ(SpokenDrawnBanner(made, 35).empty(), !shown);
    if (shown) {
      EXPECT_EQ(SpokenDrawnBanner(made, 35), SpokenDealtBanner(made) + ", win 35");
    }
  }
}

TEST(SpokenBanner, SaysNothingForTheBlankBannerOfNoHand) {
  EXPECT_EQ(SpokenDealtBanner(HandResult::NoHand), "");
  EXPECT_EQ(SpokenDrawnBanner(HandResult::NoHand, 0), "");
}

TEST(WinBannerText, PutsFourBlanksBeforeTheEqualsSign) {
  // The four blanks stand between the name of the hand and "win".
  EXPECT_EQ(WinBannerText("ツーペア", 20), "ツーペア    win = 20");
}

}  // namespace
}  // namespace vortane
