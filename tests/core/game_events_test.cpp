/*
 * Hears a game through a listener that writes each event as a line of text, and compares those
 * lines, in order, with what the clicks should cause. The log joins the game before the fixture
 * sets it up, and Take empties it, so each check sees only the events since the last reading. In a
 * round the first DRAW deals, the second draws, and the third settles the result or starts the
 * count-up.
 */
#include "core/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enum_names.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/test_hands.h"

namespace vortane {
namespace {

using testing::GameFixture;

// Writes down every event it hears, as "HandDealt(0 13 4 34 51,OnePair)".
class EventLog final : public GameListener {
 public:
  void RoundSetUp(std::int16_t bet, std::int64_t credit) override {
    Note("RoundSetUp(" + std::to_string(bet) + "," + std::to_string(credit) + ")");
  }
  void TableLocked() override { Note("TableLocked()"); }
  void BetChanged(std::int16_t bet, std::int64_t credit) override {
    Note("BetChanged(" + std::to_string(bet) + "," + std::to_string(credit) + ")");
  }
  void HandDealt(const Hand& cards, HandResult made) override {
    Note("HandDealt(" + Cards(cards) + "," + std::string(NameOf(made)) + ")");
  }
  void HoldChanged(int slot, CardCode card, HoldMark held) override {
    Note("HoldChanged(" + std::to_string(slot) + "," + std::to_string(card) + "," +
         std::string(NameOf(held)) + ")");
  }
  void HandDrawn(const std::vector<CardCode>& drawn, HandResult made, std::int32_t win) override {
    Note("HandDrawn(" + Cards(drawn) + "," + std::string(NameOf(made)) + "," + std::to_string(win) +
         ")");
  }
  void CountUpStarted(std::int32_t win) override {
    Note("CountUpStarted(" + std::to_string(win) + ")");
  }
  void CountUpEnded(std::int64_t credit) override {
    Note("CountUpEnded(" + std::to_string(credit) + ")");
  }
  void RoundSettled(std::int32_t win, std::int64_t credit) override {
    Note("RoundSettled(" + std::to_string(win) + "," + std::to_string(credit) + ")");
  }
  void NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) override {
    Note("NewGame(" + std::to_string(bet) + "," + std::to_string(credit) + "," +
         (count_up == CountUp::Running ? "running" : "stopped") + ")");
  }
  void OptionChanged(MenuItem item, Switch on) override {
    Note("OptionChanged(" + std::string(NameOf(item)) + "," + std::string(NameOf(on)) + ")");
  }

  // The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

 private:
  // An empty list gives an empty text, so a draw with all five cards held reads
  // "HandDrawn(,TwoPair,2)".
  template <typename List>
  static std::string Cards(const List& cards) {
    std::string text;
    for (CardCode card : cards) text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
  }
  void Note(std::string event) { events_.push_back(std::move(event)); }

  std::vector<std::string> events_;
};

class GameEventsTest : public GameFixture {
 protected:
  void SetUp() override {
    // Listening starts before the base set-up; otherwise the first test could not show that the
    // start-up sends no event.
    game.events().Listen(log);
    GameFixture::SetUp();
  }

  EventLog log;
};

TEST_F(GameEventsTest, TellsEachStepOfARoundThatIsCountedUp) {
  EXPECT_TRUE(log.Take().empty()) << "the start-up is no event";
  // Raising the bet moves a credit from the credit to the bet: 1 and 49 become 2 and 48.
  game.betup_Click();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"BetChanged(2,48)"});
  ClickDrawPicking(testing::CardsOf(testing::kPairOfTwosFirst));
  EXPECT_EQ(log.Take(), std::vector<std::string>{"HandDealt(1 14 4 34 51,OnePair)"});
  // Each entry is a click that toggles its slot, so slot 1 goes on, off and on again. Slots 0 and
  // 1 end up held, which leaves three cards to pick at the draw.
  Hold({0, 1, 1, 1});
  EXPECT_EQ(log.Take(),
            (std::vector<std::string>{"HoldChanged(0,1,yes)", "HoldChanged(1,14,yes)",
                                      "HoldChanged(1,14,no)", "HoldChanged(1,14,yes)"}));
  // 17 and 30 are two fives beside the held twos: two pair pays 2 times the bet of 2, which is 4.
  ClickDrawPicking({17, 30, 7});
  EXPECT_EQ(log.Take(), std::vector<std::string>{"HandDrawn(17 30 7,TwoPair,4)"});
  game.DRAW_Click();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"CountUpStarted(4)"});
  EXPECT_EQ(RunCountUp(), 5);
  // The credit of 48 grows by the win to 52, and the next round then takes its bet of 1 from it.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"CountUpEnded(52)", "RoundSettled(4,52)",
                                                  "RoundSetUp(1,51)"}));
}

TEST_F(GameEventsTest, TellsAWinAddedAtOnceAndALossAsSettled) {
  // With this option on, the win is added in one step and no count-up event is sent.
  game.Count_OFF_Click();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"OptionChanged(Count_OFF,on)"});
  ClickDrawPicking({1, 14, 34, 47, 0});
  Hold({0, 1, 2, 3, 4});
  game.DRAW_Click();
  EXPECT_EQ(log.Take().back(), "HandDrawn(,TwoPair,2)");
  game.DRAW_Click();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"RoundSettled(2,51)", "RoundSetUp(1,50)"}));
  ClickDrawPicking({0, 15, 30, 45, 8});
  ClickDrawPicking({1, 16, 31, 46, 10});
  // Drops the events of the deal and the draw, leaving only the settlement to check.
  log.Take();
  game.DRAW_Click();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"RoundSettled(0,50)", "RoundSetUp(1,49)"}));
}

TEST_F(GameEventsTest, TellsALockedTableAndANewGame) {
  std::vector<std::string> last_settlement;
  // Neither hand of these rounds pays, so each costs its bet of 1 until nothing is left to bet.
  // The last settlement is followed by TableLocked instead of RoundSetUp.
  while (session().BetAmount != 0) {
    ClickDrawPicking({0, 15, 30, 45, 8});
    ClickDrawPicking({1, 16, 31, 46, 10});
    log.Take();
    game.DRAW_Click();
    last_settlement = log.Take();
  }
  EXPECT_EQ(last_settlement, (std::vector<std::string>{"RoundSettled(0,0)", "TableLocked()"}));
  game.MENU_NEW_Click();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"NewGame(1,49,stopped)"});
}

TEST_F(GameEventsTest, TellsANewGameThatCameWhileACountUpRuns) {
  ClickDrawPicking({1, 14, 34, 47, 0});
  Hold({0, 1, 2, 3, 4});
  game.DRAW_Click();
  // The first click drew with all cards held; this one starts the count-up, which is left
  // unfinished so that the new game interrupts it.
  game.DRAW_Click();
  log.Take();
  game.MENU_NEW_Click();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"NewGame(1,49,running)"});
}

}  // namespace
}  // namespace vortane
