#include "core/table_announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enum_names.h"
#include "tests/support/game/game_rig.h"
#include "tests/support/game/paytable_calls.h"
#include "tests/support/game/recording_view.h"
#include "tests/support/game/test_hands.h"

namespace vortane::testing {
namespace {

// A started game whose every event is followed by what a screen reader is told of it.
class AnnouncedGame : public ::testing::Test, public GameRig<RecordingView> {
 protected:
  AnnouncedGame() {
    game.events().Listen(announcer);
    game.Form1_Load();
  }

  std::string Said() { return announcer.TakeMessage(); }
  std::string ClickDrawPicking(const std::vector<CardCode>& codes) {
    random.Add(codes);
    game.DRAW_Click();
    return Said();
  }
  std::string ClickDraw() {
    game.DRAW_Click();
    return Said();
  }
  std::string Press(int place) {
    game.pcard_MouseDown(place);
    return Said();
  }
  // Every message of a count-up, one per tick, until Timer1 stops.
  std::vector<std::string> CountUp() {
    std::vector<std::string> messages;
    while (view.Running(Timer::Timer1)) {
      game.Timer1_Timer();
      messages.push_back(Said());
    }
    return messages;
  }
  // A deal of a pair of twos, held, and a draw that makes two pair, twos and fives.
  void PlayToTwoPair() {
    ClickDrawPicking(CardsOf(kPairOfTwosFirst));
    Press(0);
    Press(1);
    ClickDrawPicking({17, 30, 7});
  }

  std::string Asked(Fact fact) {
    game.Ask(fact);
    return Said();
  }

  // Each wait the announcer asked for, in order.
  std::vector<TableAnnouncer::Settling> news_waiting;
  TableAnnouncer announcer{
      [this](TableAnnouncer::Settling settling) { news_waiting.push_back(settling); }};
};

TEST_F(AnnouncedGame, SaysTheNewBetAndCreditAfterEachBetButton) {
  game.betup_Click();
  EXPECT_EQ(Said(), "bet 2, credit 48");
  game.betup_Click();
  EXPECT_EQ(Said(), "bet 3, credit 47");
  game.BETDOWN_Click();
  EXPECT_EQ(Said(), "bet 2, credit 48");
}

struct DealCase {
  std::vector<CardCode> picks;
  const char* said;
};

TEST_F(AnnouncedGame, SaysTheFiveCardsDealtInOrderAndTheHandTheyMake) {
  const std::vector<DealCase> cases = {
      {CardsOf(kPairOfTwosFirst),
       "two of clubs, two of diamonds, five of clubs, nine of hearts, king of spades. one pair"},
      {{9, 23, 37, 51, 0},
       "ten of clubs, jack of diamonds, queen of hearts, king of spades, ace of clubs. straight"},
      {{0, 15, 30, 45, 8},
       "ace of clubs, three of diamonds, five of hearts, seven of spades, nine of clubs"},
  };
  for (const DealCase& deal : cases) {
    SCOPED_TRACE(deal.said);
    EXPECT_EQ(ClickDrawPicking(deal.picks), deal.said);
    // Draw everything away and settle, to deal afresh.
    ClickDrawPicking({2, 16, 31, 46, 10});
    ClickDraw();
  }
}

// Each press also says every card held now, in the order of their places, so that the last
// message of a quick burst of holds tells them all.
TEST_F(AnnouncedGame, SaysTheCardWhetherItIsHeldAndWhatIsHeldNowAfterEachPress) {
  ClickDrawPicking({0, 22, 37, 47, 51});
  EXPECT_EQ(Press(4), "king of spades, held; holding king of spades");
  EXPECT_EQ(Press(1), "ten of diamonds, held; holding ten of diamonds, king of spades");
  EXPECT_EQ(Press(0), "ace of clubs, held; holding ace of clubs, ten of diamonds, king of spades");
  EXPECT_EQ(Press(1), "ten of diamonds, not held; holding ace of clubs, king of spades");
  EXPECT_EQ(Press(0), "ace of clubs, not held; holding king of spades");
  EXPECT_EQ(Press(4), "king of spades, not held; holding nothing");
}

// A hold of the next hand starts from nothing held, whatever the last hand held.
TEST_F(AnnouncedGame, SaysOnlyTheHoldsOfTheHandOnTheTable) {
  ClickDrawPicking({0, 22, 37, 47, 51});
  Press(0);
  Press(1);
  ClickDrawPicking({1, 16, 31});
  ClickDraw();
  ClickDrawPicking({2, 17, 32, 47, 11});
  EXPECT_EQ(Press(2), "seven of hearts, held; holding seven of hearts");
}

TEST_F(AnnouncedGame, SaysNothingOfAPressThatHoldsNothing) {
  EXPECT_EQ(Press(0), "");
  ClickDrawPicking({0, 15, 30, 45, 8});
  ClickDrawPicking({1, 16, 31, 46, 10});
  EXPECT_EQ(Press(0), "");
}

// After a deal of a pair of twos, both held.
TEST_F(AnnouncedGame, SaysTheCardsDrawnAndWhatTheFinalHandWon) {
  const std::vector<DealCase> draws = {
      {{17, 30, 7},
       "kept two of clubs, two of diamonds. drew five of diamonds, five of hearts, eight of "
       "clubs. two pair, win 2"},
      // A pair pays nothing and is not announced after the draw.
      {{18, 30, 7},
       "kept two of clubs, two of diamonds. drew six of diamonds, five of hearts, eight of clubs. "
       "no win"},
  };
  for (const DealCase& draw : draws) {
    SCOPED_TRACE(draw.said);
    ClickDrawPicking(CardsOf(kPairOfTwosFirst));
    Press(0);
    Press(1);
    EXPECT_EQ(ClickDrawPicking(draw.picks), draw.said);
    ClickDraw();
    CountUp();
  }
}

// A hold the screen reader never said, cut by the next key, is still heard in the draw.
TEST_F(AnnouncedGame, SaysTheCardsKeptInTheOrderOfTheirPlacesWhateverTheOrderOfTheHolds) {
  ClickDrawPicking({0, 15, 30, 45, 8});
  Press(4);
  Press(2);
  Press(0);
  Press(0);
  EXPECT_EQ(ClickDrawPicking({1, 16, 31}),
            "kept five of hearts, nine of clubs. drew two of clubs, four of diamonds, six of "
            "hearts. no win");
}

TEST_F(AnnouncedGame, SaysWhenADrawKeptNoCard) {
  ClickDrawPicking({0, 15, 30, 45, 8});
  EXPECT_EQ(ClickDrawPicking({1, 16, 31, 46, 10}),
            "kept none. drew two of clubs, four of diamonds, six of hearts, eight of spades, jack "
            "of clubs. no win");
}

TEST_F(AnnouncedGame, SaysWhenADrawKeptEveryCard) {
  ClickDrawPicking({1, 14, 34, 47, 0});
  for (int place = 0; place < kTableSlots; ++place) Press(place);
  EXPECT_EQ(ClickDraw(), "kept all five cards. two pair, win 2");
}

TEST_F(AnnouncedGame, SaysTheCreditOnceWhenTheCountUpEndsAndThatTheNextRoundIsReady) {
  game.betup_Click();
  Said();
  PlayToTwoPair();
  EXPECT_EQ(ClickDraw(), "counting up 4 credits, about 1 second");
  const std::vector<std::string> ticks = CountUp();
  ASSERT_EQ(ticks.size(), 5u);
  for (std::size_t tick = 0; tick + 1 < ticks.size(); ++tick) EXPECT_EQ(ticks[tick], "") << tick;
  EXPECT_EQ(ticks.back(), "credit 52. next round ready, bet 1, credit 51");
}

TEST_F(AnnouncedGame, SaysTheCreditOnceWhenAWinIsAddedAtOnce) {
  game.Count_OFF_Click();
  ASSERT_EQ(session().CountUpOff, 1);
  PlayToTwoPair();
  EXPECT_EQ(ClickDraw(), "credit 51. next round ready, bet 1, credit 50");
}

TEST_F(AnnouncedGame, SaysThatTheNextRoundIsReadyAfterALoss) {
  ClickDrawPicking({0, 15, 30, 45, 8});
  ClickDrawPicking({1, 16, 31, 46, 10});
  EXPECT_EQ(ClickDraw(), "next round ready, bet 1, credit 48");
}

TEST_F(AnnouncedGame, SaysThatANewGameIsNeededWhenTheTableLocks) {
  std::string last;
  while (session().BetAmount != 0) {
    ClickDrawPicking({0, 15, 30, 45, 8});
    ClickDrawPicking({1, 16, 31, 46, 10});
    last = ClickDraw();
  }
  ASSERT_EQ(session().CreditBalance, 0);
  EXPECT_EQ(last, "no credits left, choose NEW_GAME in the GAME menu for a new game");
  game.MENU_NEW_Click();
  EXPECT_EQ(Said(), "new game, bet 1, credit 49");
}

// NEW_GAME leaves the cards of a round face up; the next DRAW deals five new ones all the same.
TEST_F(AnnouncedGame, SaysADealAfterANewGameInTheMiddleOfARound) {
  ClickDrawPicking({0, 15, 30, 45, 8});
  game.MENU_NEW_Click();
  EXPECT_EQ(Said(), "new game, bet 1, credit 49");
  EXPECT_EQ(ClickDrawPicking({1, 16, 31, 46, 10}),
            "two of clubs, four of diamonds, six of hearts, eight of spades, jack of clubs");
}

// NEW_GAME leaves a held card of the broken-off hand held; the deal releases it with the rest of
// the old hand, and none of that is news.
TEST_F(AnnouncedGame, SaysNothingOfTheOldHandsHoldsAtTheDealAfterANewGame) {
  ClickDrawPicking({0, 15, 30, 45, 8});
  Press(0);
  game.MENU_NEW_Click();
  Said();
  EXPECT_EQ(ClickDrawPicking({2, 17, 32, 47, 11}),
            "three of clubs, five of diamonds, seven of hearts, nine of spades, queen of clubs");
}

TEST_F(AnnouncedGame, SaysNothingOfTheStartUpNorOfTheIdleAnimation) {
  game.tvv_Timer();
  EXPECT_TRUE(news_waiting.empty());
  EXPECT_EQ(Said(), "");
}

TEST_F(AnnouncedGame, SaysTheNewStateOfAnOptionChosen) {
  game.Sound_OFF_Click();
  EXPECT_EQ(Said(), "Sound_OFF checked");
  game.Count_OFF_Click();
  EXPECT_EQ(Said(), "Count_OFF checked");
  game.Sound_OFF_Click();
  EXPECT_EQ(Said(), "Sound_OFF not checked");
}

// The speaker hears of news once per message, however many sentences the event makes.
TEST_F(AnnouncedGame, TellsThatNewsIsWaitingOncePerMessage) {
  game.Count_OFF_Click();
  PlayToTwoPair();
  Said();
  news_waiting.clear();
  game.DRAW_Click();
  EXPECT_EQ(news_waiting, std::vector{TableAnnouncer::kAtOnce});
}

// Each press of a bet button starts the wait afresh, and the message holds the last bet alone.
TEST_F(AnnouncedGame, SaysQuickBetChangesOnceAsTheLastBetOnceTheyStop) {
  news_waiting.clear();
  for (int press = 0; press < 3; ++press) game.betup_Click();
  game.BETDOWN_Click();
  EXPECT_EQ(news_waiting, std::vector<TableAnnouncer::Settling>(4, TableAnnouncer::kBetSettling));
  EXPECT_EQ(Said(), "bet 3, credit 47");
}

// A deal right after the bet is said at once, the bet with it, rather than wait for the bet.
TEST_F(AnnouncedGame, SaysASettlingBetAtOnceWithTheNewsThatFollowsIt) {
  news_waiting.clear();
  game.betup_Click();
  random.Add({0, 15, 30, 45, 8});
  game.DRAW_Click();
  EXPECT_EQ(news_waiting, (std::vector{TableAnnouncer::kBetSettling, TableAnnouncer::kAtOnce}));
  EXPECT_EQ(Said(),
            "bet 2, credit 48. ace of clubs, three of diamonds, five of hearts, seven of spades, "
            "nine of clubs");
}

// A count-up of a win, from the start's words to the end's, the empty ticks left out.
struct CountUpCase {
  std::int16_t bet;
  std::vector<std::string> said;
};

// Straights at rising bets, one count-up after another in one game: a win of 100 or more tells
// at its start how to be spared the wait, and then how far it has come after every 100 credits,
// but not when the last credit ends it; each count-up counts its 100 afresh.
TEST_F(AnnouncedGame, TellsAtTheStartOfALongCountUpHowLongItTakesAndThenHowFarItCame) {
  ASSERT_EQ(RowFor(*RowOf(HandResult::Straight)).multiplier, 25);
  const std::vector<CountUpCase> cases = {
      {3,
       {"counting up 75 credits, about 8 seconds",
        "credit 122. next round ready, bet 1, credit 121"}},
      {4,
       {"counting up 100 credits, about 10 seconds, Count_OFF adds wins at once",
        "credit 218. next round ready, bet 1, credit 217"}},
      {8,
       {"counting up 200 credits, about 20 seconds, Count_OFF adds wins at once",
        "credit 310, 100 to count", "credit 410. next round ready, bet 1, credit 409"}},
      {10,
       {"counting up 250 credits, about 25 seconds, Count_OFF adds wins at once",
        "credit 500, 150 to count", "credit 600, 50 to count",
        "credit 650. next round ready, bet 1, credit 649"}},
  };
  for (const CountUpCase& count_up : cases) {
    SCOPED_TRACE("a straight at bet " + std::to_string(count_up.bet));
    while (session().BetAmount < count_up.bet) game.betup_Click();
    Said();
    ClickDrawPicking(CardsOf(HandThatMakes(HandResult::Straight)));
    for (int place = 0; place < kTableSlots; ++place) Press(place);
    ClickDraw();
    std::vector<std::string> said = {ClickDraw()};
    for (const std::string& message : CountUp()) {
      if (!message.empty()) said.push_back(message);
    }
    EXPECT_EQ(said, count_up.said);
  }
}

// What a player asks for by a key, as the table shows it at that moment.
struct FactCase {
  const char* when;
  Fact fact;
  std::string said;
};

TEST_F(AnnouncedGame, AnswersEachFactAskedForFromTheTableAsItStands) {
  game.betup_Click();
  const std::vector<FactCase> before_the_deal = {
      {"before the deal", Fact::CreditAndBet, "credit 48, bet 2"},
      {"before the deal", Fact::CardsAndHolds, "cards face down, DRAW deals"},
      {"before the deal", Fact::Paytable, PaytableSpokenAt(2)},
  };
  const std::vector<FactCase> after_a_hold = {
      {"after a hold", Fact::CardsAndHolds,
       "two of clubs held, two of diamonds not held, five of clubs not held, nine of hearts not "
       "held, king of spades not held. one pair"},
  };
  const std::vector<FactCase> after_the_draw = {
      {"after the draw", Fact::CardsAndHolds,
       "two of clubs held, two of diamonds held, five of diamonds not held, five of hearts not "
       "held, eight of clubs not held. two pair, win 4"},
  };
  const std::vector<FactCase> counting_up = {
      {"counting up", Fact::CreditAndBet, "credit 49, bet 2, 3 credits still to count"},
  };
  const auto ask = [this](const std::vector<FactCase>& cases) {
    for (const FactCase& asked : cases) {
      SCOPED_TRACE(std::string(asked.when) + ", " + std::string(NameOf(asked.fact)));
      EXPECT_EQ(Asked(asked.fact), asked.said);
    }
  };
  Said();
  ask(before_the_deal);
  ClickDrawPicking(CardsOf(kPairOfTwosFirst));
  Press(0);
  ask(after_a_hold);
  Press(1);
  ClickDrawPicking({17, 30, 7});
  ask(after_the_draw);
  ClickDraw();
  game.Timer1_Timer();
  Said();
  ask(counting_up);
}

// Once the next round is set up, its cards lie face down, however the last round ended: H then
// names none of the last hand's cards nor what they made.
TEST_F(AnnouncedGame, AnswersTheHandWithCardsFaceDownOnceTheNextRoundIsSetUp) {
  struct RoundEnd {
    const char* how;
    HandResult drawn;
    bool count_up;
  };
  const std::vector<RoundEnd> ends = {
      {"after a loss", HandResult::NoHand, true},
      {"after a win added at once", HandResult::TwoPair, false},
      {"after a count-up", HandResult::TwoPair, true},
  };
  for (const RoundEnd& end : ends) {
    SCOPED_TRACE(end.how);
    if ((session().CountUpOff == 0) != end.count_up) game.Count_OFF_Click();
    ClickDrawPicking(CardsOf(HandThatMakes(end.drawn)));
    for (int place = 0; place < kTableSlots; ++place) Press(place);
    ClickDraw();
    ClickDraw();
    CountUp();
    Said();
    ASSERT_EQ(session().RoundPhase, RoundPhase::PhaseBetting);
    EXPECT_EQ(Asked(Fact::CardsAndHolds), "cards face down, DRAW deals");
  }
}

// R repeats whatever the table said last, news or the answer to a key, and again at once.
TEST_F(AnnouncedGame, RepeatsTheLastMessageWhetherNewsOrAnAnswerAndSaysWhenThereIsNone) {
  EXPECT_EQ(Asked(Fact::LastMessage), "nothing said yet");
  game.betup_Click();
  EXPECT_EQ(Said(), "bet 2, credit 48");
  EXPECT_EQ(Asked(Fact::LastMessage), "bet 2, credit 48");
  std::string answer;
  for (Fact fact : {Fact::CreditAndBet, Fact::CardsAndHolds, Fact::Paytable}) {
    SCOPED_TRACE(NameOf(fact));
    answer = Asked(fact);
    ASSERT_NE(answer, "");
    EXPECT_EQ(Asked(Fact::LastMessage), answer);
    EXPECT_EQ(Asked(Fact::LastMessage), answer);
  }
  // A message with nothing in it was not said, and R passes over it.
  game.tvv_Timer();
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(Asked(Fact::LastMessage), answer);
  ClickDrawPicking({0, 22, 37, 47, 51});
  EXPECT_EQ(Asked(Fact::LastMessage),
            "ace of clubs, ten of diamonds, queen of hearts, nine of spades, king of spades");
  // Words of the window's own, as a locked table says them.
  announcer.SayOwnWords("the table is locked");
  EXPECT_EQ(Said(), "the table is locked");
  EXPECT_EQ(Asked(Fact::LastMessage), "the table is locked");
}

// A win added at once leaves nothing to count, neither right after it nor after NEW_GAME, nor
// after a count-up has ended; a count-up that runs across NEW_GAME is still counting.
TEST_F(AnnouncedGame, TellsCreditsStillToCountOnlyWhileACountUpRuns) {
  game.Count_OFF_Click();
  PlayToTwoPair();
  ClickDraw();
  EXPECT_EQ(Asked(Fact::CreditAndBet), "credit 50, bet 1");
  game.MENU_NEW_Click();
  Said();
  EXPECT_EQ(Asked(Fact::CreditAndBet), "credit 49, bet 1");
  game.Count_OFF_Click();
  Said();
  PlayToTwoPair();
  ClickDraw();
  game.Timer1_Timer();
  Said();
  game.MENU_NEW_Click();
  Said();
  EXPECT_EQ(Asked(Fact::CreditAndBet), "credit 49, bet 1, 1 credit still to count");
  CountUp();
  EXPECT_EQ(Asked(Fact::CreditAndBet), "credit 49, bet 1");
  game.Count_OFF_Click();
  Said();
  PlayToTwoPair();
  ClickDraw();
  EXPECT_EQ(Asked(Fact::CreditAndBet), "credit 50, bet 1");
}

TEST_F(AnnouncedGame, AnswersTheCreditAndTheHandOfALockedTableWithTheWayToANewGame) {
  while (session().BetAmount != 0) {
    ClickDrawPicking({0, 15, 30, 45, 8});
    ClickDrawPicking({1, 16, 31, 46, 10});
    ClickDraw();
  }
  for (Fact fact : {Fact::CreditAndBet, Fact::CardsAndHolds}) {
    EXPECT_EQ(Asked(fact), "no credits left, choose NEW_GAME in the GAME menu for a new game");
  }
}

}  // namespace
}  // namespace vortane::testing
