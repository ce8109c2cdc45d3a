/*
 * Checks how raising, lowering and starting a new game move credits between the balance and the
 * bet, and which calls reach the view. The first tests drive a Bets object directly over a bare
 * session: each case sets balance and bet, clears the view's log, acts, then compares the whole
 * log in order. Tests on the game fixture go through the game's click handlers and look at the
 * table's state instead. The last test clicks at random and checks after each click that no credit
 * appears or is lost.
 */
#include "core/bets.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/game/game_fixture.h"
#include "tests/support/game/paytable_calls.h"
#include "tests/support/game/recording_view.h"

namespace vortane {
namespace {

using testing::GameFixture;

class BetsTest : public ::testing::Test {
 protected:
  // The body runs once bets is already built, so the session's paytable is filled after bets was
  // given the session.
  BetsTest() { FillPaytable(session); }
  // Sets the session behind the view's back: no call is logged, and BET DOWN keeps whatever state
  // the previous case left.
  void Stand(std::int64_t balance, std::int16_t bet) {
    session.CreditBalance = balance;
    session.BetAmount = bet;
  }

  // Declared ahead of bets, which is built from these three: members are built in the order they
  // are declared.
  GameSession session;
  RecordingView view;
  GameEvents events;
  Bets bets{session, view, events};
};

TEST_F(BetsTest, PayAmountIsTheMultiplierTimesTheBet) {
  Stand(0, 10);
  EXPECT_EQ(bets.PayAmount(0), 50000);
  EXPECT_EQ(bets.PayAmount(*RowOf(HandResult::TwoPair)), 20);
  // One pair has a row of its own although it pays nothing.
  EXPECT_EQ(bets.PayAmount(*RowOf(HandResult::OnePair)), 0);
  Stand(0, 0);
  for (int row = 0; row < kPaytableRows; ++row) EXPECT_EQ(bets.PayAmount(row), 0);
}

struct BetCase {
  const char* what;
  std::int64_t balance;
  std::int16_t bet;
  void (Bets::*click)();
  std::int64_t balance_after;
  std::int16_t bet_after;
  // The whole log in order; an empty one means the click must not touch the view.
  std::vector<std::string> calls;
};

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& mid,
                              const std::vector<std::string>& tail) {
  head.insert(head.end(), mid.begin(), mid.end());
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The log tells refused clicks apart: at the limit of 10 nothing is called, while an empty balance
// or a bet of 1 still sets BET DOWN. Lowering 3 to 2 leaves the button out, as it is on at both
// bets.
TEST_F(BetsTest, BetButtonsMoveSingleCreditsAndSetBetDownsState) {
  const BetCase cases[] = {
      {"raise from 1", 49, 1, &Bets::BetUp, 48, 2,
       testing::AroundPaytable({"ShowCredit(48)", "ShowBet(2)"}, 2, {"EnableButton(BETDOWN,on)"})},
      {"raise at 10 stops at once", 40, 10, &Bets::BetUp, 40, 10, {}},
      {"raise with an empty balance at bet 1",
       0,
       1,
       &Bets::BetUp,
       0,
       1,
       {"EnableButton(BETDOWN,off)"}},
      {"raise with an empty balance at bet 3",
       0,
       3,
       &Bets::BetUp,
       0,
       3,
       {"EnableButton(BETDOWN,on)"}},
      {"lower at 2", 10, 2, &Bets::BetDown, 11, 1,
       testing::AroundPaytable({"ShowCredit(11)", "ShowBet(1)"}, 1, {"EnableButton(BETDOWN,off)"})},
      {"lower at 3 keeps BET DOWN as it is", 10, 3, &Bets::BetDown, 11, 2,
       testing::AroundPaytable({"ShowCredit(11)", "ShowBet(2)"}, 2, {})},
      {"lower at 1 moves nothing", 10, 1, &Bets::BetDown, 10, 1, {"EnableButton(BETDOWN,off)"}},
  };
  for (const BetCase& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(c.balance, c.bet);
    view.ClearLog();
    (bets.*c.click)();
    EXPECT_EQ(session.CreditBalance, c.balance_after);
    EXPECT_EQ(session.BetAmount, c.bet_after);
    EXPECT_EQ(view.log(), c.calls);
  }
}

// The balance and bet before do not count: 12 credits with a bet of 7 become 49 and 1, not a
// larger sum.
TEST_F(BetsTest, NewGameSetsTheBalanceRatherThanAddingToIt) {
  const std::vector<std::string> kOpensTheTable = {"EnableButton(DRAW,on)",
                                                   "EnableButton(betup,on)"};
  const struct {
    const char* what;
    std::int64_t balance;
    std::int16_t bet;
    RoundPhase phase;
    CountUp count_up;
    std::vector<std::string> opening;
  } cases[] = {
      {"locked table", 0, 0, RoundPhase::PhaseBetting, CountUp::Stopped, kOpensTheTable},
      {"mid-hand", 12, 7, RoundPhase::PhaseHolding, CountUp::Stopped, kOpensTheTable},
      {"before settling", 3, 2, RoundPhase::PhaseCollecting, CountUp::Stopped, kOpensTheTable},
      // The count-up's last tick opens the table; DRAW and BET UP stay disabled until then.
      {"counting up", 20, 4, RoundPhase::PhaseCollecting, CountUp::Running, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(c.balance, c.bet);
    session.RoundPhase = c.phase;
    view.ClearLog();
    bets.NewGame(c.count_up);
    EXPECT_EQ(session.CreditBalance, 49);
    EXPECT_EQ(session.BetAmount, 1);
    // Holds while the count-up runs too: the phase changes at once, and only the two buttons wait.
    EXPECT_EQ(session.RoundPhase, RoundPhase::PhaseBetting);
    EXPECT_EQ(view.log(), testing::AroundPaytable(Join({"ShowCredit(49)", "ShowBet(1)"}, c.opening,
                                                       {"EnableButton(BETDOWN,off)"}),
                                                  1, {}));
  }
}

class BetsOnTheTable : public GameFixture {};

TEST_F(BetsOnTheTable, NineRaisesReachTheLimitOfTen) {
  // From 49 credits and a bet of 1, nine raises give 40 and 10.
  for (int i = 0; i < 9; ++i) game.betup_Click();
  EXPECT_EQ(session().BetAmount, 10);
  EXPECT_EQ(session().CreditBalance, 40);
  EXPECT_EQ(view.table().ozzu[0], "50000");
  EXPECT_EQ(view.table().ozzu[7], "20");
  EXPECT_TRUE(view.Enabled(Button::BETDOWN));
  game.betup_Click();
  EXPECT_EQ(session().BetAmount, 10);
  EXPECT_EQ(session().CreditBalance, 40);
  EXPECT_TRUE(view.Enabled(Button::betup));
}

TEST_F(BetsOnTheTable, NewGameLeavesCardsHoldsBannerAndTimersAsTheyStand) {
  ClickDrawPicking({0, 13, 2, 3, 4});  // a pair of aces
  Hold({0, 1});
  // A copy, so the later comparisons are with the table as it stood before the click.
  const auto table_before = view.table();
  game.MENU_NEW_Click();
  EXPECT_EQ(view.table().card_place, table_before.card_place);
  EXPECT_EQ(view.table().held, table_before.held);
  EXPECT_EQ(view.table().banner, table_before.banner);
  EXPECT_EQ(view.table().running, table_before.running);
  EXPECT_EQ(view.table().idle_frame, table_before.idle_frame);
  EXPECT_EQ(session().HoldFlag, (std::array<std::int16_t, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
}

TEST(BetButtons, AnySequenceKeepsBalancePlusBetAndTheBetWithinOneToTen) {
  GameSession session;
  FillPaytable(session);
  RecordingView view;
  GameEvents events;
  Bets bets(session, view, events);
  std::mt19937 random(20261220);
  // Starting from 0, no click can move a credit; from 5, the balance runs out at a bet of 6; from
  // 49, the limit of 10 stops the raises with 40 left.
  for (std::int64_t start : {0, 1, 5, 49}) {
    session.CreditBalance = start;
    session.BetAmount = 1;
    for (int i = 0; i < 5000; ++i) {
      (random() % 2 == 0) ? bets.BetUp() : bets.BetDown();
      ASSERT_EQ(session.CreditBalance + session.BetAmount, start + 1);
      ASSERT_GE(session.BetAmount, 1);
      ASSERT_LE(session.BetAmount, 10);
      ASSERT_GE(session.CreditBalance, 0);
      // True from the first click of each run, although the bet was set directly: at a bet of 1
      // either button settles BET DOWN, even when the click is refused.
      ASSERT_EQ(view.Enabled(Button::BETDOWN), session.BetAmount > 1);
    }
  }
}

}  // namespace
}  // namespace vortane
