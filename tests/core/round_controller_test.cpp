/*
 * Plays rounds through the game's own event handlers and checks the session, the table and the
 * order of the calls the view receives. A round takes three DRAW clicks: deal, draw, then settle,
 * with RoundPhase going from betting to holding to collecting and back. The third click either
 * starts Timer1, which adds a win credit by credit, or adds it at once when CountUpOff is 1.
 * Opening a round takes its bet of 1 from the balance, which is why the expected balances here end
 * in "- 1".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game/game_fixture.h"
#include "tests/support/game/paytable_calls.h"
#include "tests/support/game/test_hands.h"

namespace vortane {
namespace {

// Hands by their codes; see the card layout: suit = code / 13, rank = code % 13.
using testing::CardsOf;
using testing::HandThatMakes;

const std::vector<CardCode> kNoHand = CardsOf(HandThatMakes(HandResult::NoHand));
// Ranks count from the ace at 0: code 46 is suit 3, rank 7, the eight. No two ranks match or
// adjoin and the suits are mixed, so the hand makes nothing.
const std::vector<CardCode> kNoHandToo = {1, 16, 31, 46, 9};  // 2 4 6 8 10
// A hand that pays nothing though it makes a hand, one that pays the least, and the most.
const std::vector<CardCode> kOnePair = CardsOf(HandThatMakes(HandResult::OnePair));
const std::vector<CardCode> kTwoPair = CardsOf(HandThatMakes(HandResult::TwoPair));
const std::vector<CardCode> kRoyalFlush = CardsOf(HandThatMakes(HandResult::RoyalFlush));
// Dealt before a draw of any of the hands above: it shares no card with them.
const std::vector<CardCode> kDealt = {3, 18, 41, 7, 50};  // 4 6 3 8 Q

// Tests begin with the game loaded: bet 1 already taken, 49 credits left, DRAW waiting to deal.
class RoundTest : public testing::GameFixture {
 protected:
  // Deal, hold nothing, then draw the given hand.
  void PlayTo(const std::vector<CardCode>& final_hand) {
    ClickDrawPicking(kDealt);
    // With nothing held the draw needs all five codes. The hand is judged but not settled: the
    // round stays in PhaseCollecting until the caller clicks DRAW once more.
    ClickDrawPicking(final_hand);
  }
  // Each click moves one credit from the balance to the bet, so from 49 credits at bet 1, Raise(2)
  // leaves 47 at bet 3 and Raise(9) leaves 40 at bet 10.
  void Raise(int times) {
    for (int i = 0; i < times; ++i) game.betup_Click();
  }
  // A click as the window delivers it: a disabled DRAW takes none.
  void ClickDrawIfEnabled() {
    if (view.Enabled(Button::DRAW)) game.DRAW_Click();
  }
  // The balance to pass is the one left after the new round's bet was taken.
  void ExpectOpenForBetting(std::int64_t balance) {
    EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
    EXPECT_EQ(session().CreditBalance, balance);
    EXPECT_EQ(session().BetAmount, 1);
    EXPECT_TRUE(view.Enabled(Button::DRAW));
    // This holds at a balance of 0 as well, where no credit is left to raise with.
    EXPECT_TRUE(view.Enabled(Button::betup));
    EXPECT_FALSE(view.Enabled(Button::BETDOWN));
    EXPECT_FALSE(view.Running(Timer::Timer1));
    EXPECT_TRUE(view.Running(Timer::tvv));
  }
};

TEST_F(RoundTest, TheDealStopsTheAnimationDisablesTheBetsAndJudgesWhileStillBetting) {
  ClickDrawPicking(kOnePair);
  // The dealt hand is announced by name alone, under BannerDealt; an amount appears only after the
  // draw. With nothing held before, no hold marker is touched.
  EXPECT_TRUE(view.LogIs({"RunTimer(tvv,off)", "ShowIdleFrame(0)", "EnableButton(betup,off)",
                          "EnableButton(BETDOWN,off)", "ShowCardFace(0,1)", "ShowCardFace(1,14)",
                          "ShowCardFace(2,30)", "ShowCardFace(3,47)", "ShowCardFace(4,10)",
                          "ShowBanner(ワンペア,BannerDealt)"}));
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseHolding);
  EXPECT_TRUE(view.Enabled(Button::DRAW));
}

TEST_F(RoundTest, TheDrawJudgesWhileStillHolding) {
  ClickDrawPicking(kDealt);
  view.ClearLog();
  ClickDrawPicking(kTwoPair);
  ASSERT_FALSE(view.log().empty());
  // Two pair pays twice the bet. The banner names the win before any credit is added, since that
  // waits for the third click.
  EXPECT_EQ(view.log().back(), "ShowBanner(ツーペア    win = 2,BannerWin)");
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseCollecting);
}

TEST_F(RoundTest, HoldsToggleOnlyWhileHolding) {
  game.pcard_MouseDown(2);
  EXPECT_EQ(session().HoldFlag[2], 0) << "betting";
  ClickDrawPicking(kNoHand);
  view.ClearLog();
  // Place 2 is pressed twice and ends up not held, which leaves only place 4.
  Hold({2, 4, 2});
  EXPECT_EQ(session().HoldFlag, (std::array<std::int16_t, 5>{0, 0, 0, 0, 1}));
  EXPECT_TRUE(
      view.LogIs({"ShowHoldMarker(2,yes)", "ShowHoldMarker(4,yes)", "ShowHoldMarker(2,no)"}));
  // Four codes are enough, because the card at place 4 is kept.
  ClickDrawPicking({20, 21, 22, 23});
  view.ClearLog();
  game.pcard_MouseDown(0);
  EXPECT_EQ(session().HoldFlag[0], 0) << "collecting";
  EXPECT_TRUE(view.log().empty());
}

TEST_F(RoundTest, ALosingHandSetsUpTheNextRoundAtTheThirdClick) {
  PlayTo(kOnePair);
  view.ClearLog();
  game.DRAW_Click();
  // A pair pays nothing, so the click goes straight to the next round without Timer1. DRAW is off
  // while the table is rebuilt and comes back on before it is given the focus. Credit 48 is 49
  // less the new bet.
  EXPECT_TRUE(view.LogIs(testing::AroundPaytable(
      {"EnableButton(DRAW,off)", "RepaintDraw()", "ShowBet(1)"}, 1,
      {"ShowHoldMarker(0,no)", "ShowHoldMarker(1,no)", "ShowHoldMarker(2,no)",
       "ShowHoldMarker(3,no)", "ShowHoldMarker(4,no)", "ShowCardBack(0)", "ShowCardBack(1)",
       "ShowCardBack(2)", "ShowCardBack(3)", "ShowCardBack(4)", "ShowCredit(48)",
       "EnableButton(DRAW,on)", "EnableButton(betup,on)", "FocusDraw()",
       "EnableButton(BETDOWN,off)", "ShowBanner(,BannerBlank)", "RunTimer(tvv,on)"})));
  ExpectOpenForBetting(48);
  EXPECT_EQ(view.table().beeps, 0);
}

TEST_F(RoundTest, TwoPairAtBetThreeCountsUpSixCreditsWithSixBeeps) {
  Raise(2);
  PlayTo(kTwoPair);
  game.DRAW_Click();
  EXPECT_EQ(session().PayoutPending, 6);
  EXPECT_TRUE(view.Running(Timer::Timer1));
  EXPECT_FALSE(view.Enabled(Button::DRAW));
  for (int tick = 1; tick <= 6; ++tick) {
    game.Timer1_Timer();
    EXPECT_EQ(session().CreditBalance, 47 + tick);
    EXPECT_EQ(view.table().beeps, tick);
    // The timer still runs after the sixth tick, when all credits are in: the end is found by the
    // tick that has nothing left to add.
    EXPECT_TRUE(view.Running(Timer::Timer1));
  }
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseCollecting);
  game.Timer1_Timer();  // the seventh adds nothing and sets up the next round
  ExpectOpenForBetting(47 + 6 - 1);
  EXPECT_EQ(view.table().beeps, 6);
}

TEST_F(RoundTest, CountUpOffAddsTheWinAtOnceInsideTheClick) {
  game.Count_OFF_Click();
  Raise(2);
  PlayTo(kTwoPair);
  game.DRAW_Click();
  EXPECT_FALSE(view.Running(Timer::Timer1));
  ExpectOpenForBetting(47 + 6 - 1);
  EXPECT_EQ(view.table().beeps, 0);
  // A count-up lowers PayoutPending tick by tick, but a win added at once leaves it standing. A
  // value above 0 therefore does not prove that credits are still due.
  EXPECT_EQ(session().PayoutPending, 6) << "keeps the amount of the last paying settlement";
}

TEST_F(RoundTest, OnlyACountUpOffOfExactlyOneSkipsTheCountUpAndOnlyThatShowsChecked) {
  // Must be stored before StartUp, which reads the options.
  store.WriteValue("ZRW38204", "VORTANE", "COUNT", "2");
  StartUp();
  EXPECT_FALSE(view.Checked(MenuItem::Count_OFF)) << "the mark shows that wins are counted up";
  PlayTo(kTwoPair);
  game.DRAW_Click();
  EXPECT_TRUE(view.Running(Timer::Timer1));
  // Two credits and the closing tick.
  EXPECT_EQ(RunCountUp(), 3);
}

TEST_F(RoundTest, SoundIsReadOnEveryTickCountUpOffOnlyAtTheSettlement) {
  Raise(9);
  PlayTo(kTwoPair);
  game.DRAW_Click();  // 20 credits to count
  game.Timer1_Timer();
  game.Sound_OFF_Click();
  // Chosen after the settlement, so the running count-up goes on.
  game.Count_OFF_Click();
  game.Timer1_Timer();
  game.Timer1_Timer();
  EXPECT_EQ(view.table().beeps, 1);
  game.Sound_OFF_Click();
  // Three of the 20 credits are in, leaving 17 ticks with a beep and a silent closing one.
  EXPECT_EQ(RunCountUp(), 18);
  EXPECT_EQ(view.table().beeps, 1 + 17);
  ExpectOpenForBetting(40 + 20 - 1);
}

TEST_F(RoundTest, ARoyalFlushAtBetTenPaysFiftyThousand) {
  Raise(9);
  PlayTo(kRoyalFlush);
  EXPECT_EQ(view.table().banner, "ロイヤルストレートフラシュ    win = 50000");
  game.DRAW_Click();
  EXPECT_EQ(session().PayoutPending, 50000);
  EXPECT_EQ(RunCountUp(), 50001);
  ExpectOpenForBetting(40 + 50000 - 1);
}

TEST_F(RoundTest, TheLastCreditIsPlayedAndAnEmptyBalanceLocksTheTable) {
  for (int round = 0; round < 48; ++round) {
    PlayTo(kOnePair);
    game.DRAW_Click();
  }
  // Each lost round costs its bet of 1: 49 - 48 = 1.
  ExpectOpenForBetting(1);
  PlayTo(kOnePair);
  game.DRAW_Click();
  ExpectOpenForBetting(0);  // balance 1 at StartRound: bet 1, balance 0, DRAW enabled

  PlayTo(kOnePair);
  view.ClearLog();
  game.DRAW_Click();
  // Bet 0 is the mark of a locked table; a balance of 0 alone is not, as the round just played
  // shows.
  EXPECT_EQ(session().BetAmount, 0);
  EXPECT_EQ(session().CreditBalance, 0);
  EXPECT_FALSE(view.Enabled(Button::DRAW));
  EXPECT_FALSE(view.Enabled(Button::betup));
  EXPECT_FALSE(view.Enabled(Button::BETDOWN));
  EXPECT_TRUE(view.Running(Timer::tvv));
  EXPECT_EQ(view.table().banner_scheme, BannerScheme::BannerBlank);
  for (const std::string& amount : view.table().ozzu) EXPECT_EQ(amount, "0");
  for (int place : view.table().card_place) EXPECT_EQ(place, RecordingView::kCardBack);
  // The 48 rounds of the loop and the one after them each opened a new round; the fiftieth locked
  // the table instead.
  EXPECT_EQ(view.table().draw_focus_requests, 49) << "no focus for a locked DRAW";

  game.MENU_NEW_Click();
  ExpectOpenForBetting(49);
  EXPECT_EQ(view.table().ozzu[0], "5000");
}

TEST_F(RoundTest, NewGameDuringACountUpKeepsTheTableShutUntilItsLastTick) {
  Raise(2);
  PlayTo(kTwoPair);
  game.DRAW_Click();
  game.Timer1_Timer();
  game.Timer1_Timer();
  view.ClearLog();
  game.MENU_NEW_Click();
  // NEW_GAME renews only the money and the paytable. Cards, banner, DRAW and betup are left for
  // the last tick to set up.
  EXPECT_TRUE(view.LogIs(testing::AroundPaytable(
      {"ShowCredit(49)", "ShowBet(1)", "EnableButton(BETDOWN,off)"}, 1, {})));
  EXPECT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
  EXPECT_FALSE(view.Enabled(Button::DRAW)) << "no hand may be dealt under the count-up";
  EXPECT_FALSE(view.Enabled(Button::betup));
  EXPECT_TRUE(view.Running(Timer::Timer1));
  game.Timer1_Timer();
  EXPECT_EQ(view.table().credit, "50") << "the rest counts into the fresh balance";
  // Four credits were left at NEW_GAME and one has been counted since, so three remain, plus the
  // closing tick.
  EXPECT_EQ(RunCountUp(), 4);
  ExpectOpenForBetting(49 + 4 - 1);
  EXPECT_EQ(view.log().back(), "RunTimer(tvv,on)");
  for (int place : view.table().card_place) EXPECT_EQ(place, RecordingView::kCardBack);
}

TEST_F(RoundTest, ACountUpLeftRunningByNewGameIsPaidOnceAndSweepsNoHandAway) {
  Raise(2);
  PlayTo(kTwoPair);
  game.DRAW_Click();  // 6 to count
  game.Timer1_Timer();
  game.Count_OFF_Click();
  game.MENU_NEW_Click();
  // The player goes on clicking DRAW for a hand of two pair while the count-up runs.
  random.Add(kDealt);
  random.Add(kTwoPair);
  // DRAW is off, so these clicks do nothing and both hands stay queued.
  for (int click = 0; click < 3; ++click) ClickDrawIfEnabled();
  EXPECT_EQ(session().PayoutPending, 5);
  EXPECT_EQ(RunCountUp(), 6);
  ExpectOpenForBetting(49 + 5 - 1);
  // Now the hand is dealt and drawn, and its win added at once, once.
  for (int click = 0; click < 3; ++click) ClickDrawIfEnabled();
  // Deal, draw and settle: 53 credits, plus 2 for two pair at bet 1, less the next bet, make 54.
  ExpectOpenForBetting(49 + 5 - 1 + 2 - 1);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(RoundTest, TheDealAfterNewGameHidesTheMarkersOfTheHoldsItClears) {
  ClickDrawPicking(kNoHand);
  Hold({1, 3});
  game.MENU_NEW_Click();
  EXPECT_EQ(view.table().held, (std::array<bool, 5>{false, true, false, true, false}))
      << "NEW_GAME leaves the table as it stands";
  view.ClearLog();
  ClickDrawPicking(kNoHandToo);
  // The deal hides only the markers of places 1 and 3, whereas setting up a round after a
  // settlement hides all five.
  EXPECT_TRUE(
      view.LogIs({"RunTimer(tvv,off)", "ShowIdleFrame(0)", "EnableButton(betup,off)",
                  "EnableButton(BETDOWN,off)", "ShowHoldMarker(1,no)", "ShowHoldMarker(3,no)",
                  "ShowCardFace(0,1)", "ShowCardFace(1,16)", "ShowCardFace(2,31)",
                  "ShowCardFace(3,46)", "ShowCardFace(4,9)", "ShowBanner(,BannerBlank)"}));
  EXPECT_EQ(view.table().held, (std::array<bool, 5>{}));
  EXPECT_EQ(session().HoldFlag, (std::array<std::int16_t, 5>{}));
  ClickDrawPicking({20, 34, 48, 5, 11});  // nothing held: all five are replaced
  EXPECT_EQ(view.table().card_place, (std::array<int, 5>{20, 34, 48, 5, 11}));
}

TEST_F(RoundTest, AllFiveHeldAnnouncesTheDealtHandAgainWithItsAmount) {
  ClickDrawPicking(kTwoPair);
  EXPECT_EQ(view.table().banner, "ツーペア");
  Hold({0, 1, 2, 3, 4});
  view.ClearLog();
  // No codes are queued, since a draw with all five held picks no card and shows no face again.
  game.DRAW_Click();
  EXPECT_TRUE(view.LogIs({"ShowBanner(ツーペア    win = 2,BannerWin)"}));
}

}  // namespace
}  // namespace vortane
