#include "core/table_announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game/game_rig.h"
#include "tests/support/game/recording_view.h"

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
  // A deal of a pair of aces, held, and a draw that makes two pair, aces and fives.
  void PlayToTwoPair() {
    ClickDrawPicking({0, 13, 4, 34, 51});
    Press(0);
    Press(1);
    ClickDrawPicking({17, 30, 7});
  }

  int news_waiting = 0;
  TableAnnouncer announcer{[this] { ++news_waiting; }};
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
      {{0, 13, 4, 34, 51},
       "ace of clubs, ace of diamonds, five of clubs, nine of hearts, king of spades. one pair"},
      {{9, 23, 37, 51, 0},
       "ten of clubs, jack of diamonds, queen of hearts, king of spades, ace of clubs. straight"},
      {{0, 15, 30, 45, 8},
       "ace of clubs, three of diamonds, five of hearts, seven of spades, nine of clubs"},
  };
  for (const DealCase& deal : cases) {
    SCOPED_TRACE(deal.said);
    EXPECT_EQ(ClickDrawPicking(deal.picks), deal.said);
    // Draw everything away and settle, to deal afresh.
    ClickDrawPicking({1, 16, 31, 46, 10});
    ClickDraw();
  }
}

TEST_F(AnnouncedGame, SaysTheCardAndWhetherItIsHeldAfterEachPress) {
  ClickDrawPicking({0, 22, 37, 47, 51});
  EXPECT_EQ(Press(1), "ten of diamonds, held");
  EXPECT_EQ(Press(4), "king of spades, held");
  EXPECT_EQ(Press(1), "ten of diamonds, not held");
}

TEST_F(AnnouncedGame, SaysNothingOfAPressThatHoldsNothing) {
  EXPECT_EQ(Press(0), "");
  ClickDrawPicking({0, 15, 30, 45, 8});
  ClickDrawPicking({1, 16, 31, 46, 10});
  EXPECT_EQ(Press(0), "");
}

// After a deal of a pair of aces, both held.
TEST_F(AnnouncedGame, SaysTheCardsDrawnAndWhatTheFinalHandWon) {
  const std::vector<DealCase> draws = {
      {{17, 30, 7}, "drew five of diamonds, five of hearts, eight of clubs. two pair, win 2"},
      // A pair pays nothing and is not announced after the draw.
      {{18, 30, 7}, "drew six of diamonds, five of hearts, eight of clubs. no win"},
  };
  for (const DealCase& draw : draws) {
    SCOPED_TRACE(draw.said);
    ClickDrawPicking({0, 13, 4, 34, 51});
    Press(0);
    Press(1);
    EXPECT_EQ(ClickDrawPicking(draw.picks), draw.said);
    ClickDraw();
    CountUp();
  }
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
  EXPECT_EQ(ClickDraw(), "");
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

TEST_F(AnnouncedGame, SaysNothingOfTheStartUpNorOfTheIdleAnimationNorOfAnOption) {
  EXPECT_EQ(news_waiting, 0);
  game.tvv_Timer();
  game.Sound_OFF_Click();
  EXPECT_EQ(news_waiting, 0);
  EXPECT_EQ(Said(), "");
}

// The speaker hears of news once per message, however many sentences the event makes.
TEST_F(AnnouncedGame, TellsThatNewsIsWaitingOncePerMessage) {
  game.Count_OFF_Click();
  PlayToTwoPair();
  news_waiting = 0;
  game.DRAW_Click();
  EXPECT_EQ(news_waiting, 1);
  game.betup_Click();
  EXPECT_EQ(news_waiting, 1) << "a message not yet taken";
  Said();
  game.betup_Click();
  EXPECT_EQ(news_waiting, 2);
}

}  // namespace
}  // namespace vortane::testing
