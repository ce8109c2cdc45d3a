#include "core/session_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/expected_credits.h"
#include "tests/support/game/advised_game.h"

namespace vortane::testing {
namespace {

constexpr CardCode C(Suit suit, Rank rank) { return CodeOf(suit, rank); }
using enum Suit;
using enum Rank;

const std::vector<CardCode> kRoyalFlush = {C(Spades, Ten), C(Spades, Jack), C(Spades, Queen),
                                           C(Spades, King), C(Spades, Ace)};
const std::vector<CardCode> kNothing = {C(Clubs, Two), C(Diamonds, Seven), C(Hearts, Nine),
                                        C(Spades, Three), C(Clubs, Eight)};

class SessionSoFar : public AdvisedGame {
 protected:
  // Wins are added at once, so that the next round comes at the next DRAW.
  SessionSoFar() { game.Count_OFF_Click(); }
  void NextRound() { game.DRAW_Click(); }
};

TEST_F(SessionSoFar, SaysNoRoundWasPlayedBeforeTheFirstDraw) {
  EXPECT_EQ(Asked(Fact::SessionSoFar), "no round played yet");
  ClickDrawPicking(kRoyalFlush);
  EXPECT_EQ(Asked(Fact::SessionSoFar), "no round played yet");
}

// A royal kept whole at bet 1 wins 5000, the best; the ten to the king of spades kept at bet 3
// expect 3 * 1500/47 against the royal's 15000, and win nothing.
TEST_F(SessionSoFar, TellsTheRoundsTheMoneyBothReturnsAndWhatTheOtherHoldsCost) {
  PlayRound(kRoyalFlush, {0, 1, 2, 3, 4}, {});
  EXPECT_EQ(Asked(Fact::SessionSoFar),
            "1 round played, 1 credit bet, 5000 won; your return 500000.00 percent, best play "
            "500000.00 percent on the same hands; 1 of 1 holds were the best, the others cost "
            "0.00 credits in expectation");
  NextRound();
  PlayRound(kRoyalFlush, {0, 1, 2, 3}, {C(Hearts, Two)}, 3);
  EXPECT_EQ(Asked(Fact::SessionSoFar),
            "2 rounds played, 4 credits bet, 5000 won; your return 125000.00 percent, best play "
            "500000.00 percent on the same hands; 1 of 2 holds were the best, the others cost "
            "14904.26 credits in expectation");
}

// Best play's return on junk is what its best hold expects, whatever the draw brought.
TEST_F(SessionSoFar, SetsThePlayersReturnAgainstBestPlaysOnTheSameHands) {
  const std::vector<CardCode> drawn = {C(Hearts, Two), C(Hearts, Three), C(Hearts, Five),
                                       C(Clubs, Nine), C(Diamonds, Jack)};
  PlayRound(kNothing, {}, drawn, 2);
  const HoldRanking ranking =
      SharedBestPlay().Rank({kNothing[0], kNothing[1], kNothing[2], kNothing[3], kNothing[4]}, 2);
  const HoldValue best = BestOf(ranking);
  const std::string said = Asked(Fact::SessionSoFar);
  EXPECT_NE(said.find("2 credits bet, 0 won; your return 0.00 percent, best play " +
                      Hundredths(best.total * 100, best.draws * 2) + " percent"),
            std::string::npos)
      << said;
}

// The tally is of the program's run: a new game goes on counting, and a round it cut short
// before the draw is no round played.
TEST_F(SessionSoFar, CountsOnAcrossANewGameAndLeavesOutARoundNeverDrawn) {
  PlayRound(kRoyalFlush, {0, 1, 2, 3, 4}, {});
  NextRound();
  ClickDrawPicking(kNothing);
  game.MENU_NEW_Click();
  EXPECT_EQ(Asked(Fact::SessionSoFar).substr(0, 40), "1 round played, 1 credit bet, 5000 won; ");
}

// A game's 50 credits pay for 50 rounds at bet 1.
TEST_F(SessionSoFar, AnswersOnALockedTableToo) {
  while (session().BetAmount != 0) {
    ClickDrawPicking({0, 15, 30, 45, 8});
    ClickDrawPicking({1, 16, 31, 46, 10});
    game.DRAW_Click();
  }
  EXPECT_EQ(Asked(Fact::SessionSoFar).substr(0, 36), "50 rounds played, 50 credits bet, 0 ");
}

}  // namespace
}  // namespace vortane::testing
