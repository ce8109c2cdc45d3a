/*
 * Plays rounds of the card game without a window and compares what is spoken with exact strings.
 * The fixture calls the game's click, press and timer handlers directly; the game calls the view,
 * which records on a table and passes many calls on to the announcer, whose message the test then
 * takes. A round needs three DRAW clicks, to deal, draw and settle, and a win may then need timer
 * ticks before the next deal.
 */
#include "ui/table_announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/recording_view.h"
#include "core/settings_store.h"
#include "tests/support/game/scripted_random.h"

namespace vortane::testing {
namespace {

// The headless table, telling the announcer every call that the window tells it.
class AnnouncedView final : public TableView {
 public:
  void ShowCredit(std::int64_t n) override {
    table.ShowCredit(n);
    announcer.ShowCredit(n);
  }
  void ShowBet(std::int16_t n) override {
    table.ShowBet(n);
    announcer.ShowBet(n);
  }
  void ShowPayAmount(int row, std::int32_t n) override { table.ShowPayAmount(row, n); }
  void ShowCardFace(int slot, CardCode code) override {
    table.ShowCardFace(slot, code);
    announcer.ShowCardFace(slot, code);
  }
  void ShowCardBack(int slot) override {
    table.ShowCardBack(slot);
    announcer.ShowCardBack(slot);
  }
  void ShowHoldMarker(int slot, HoldMark held) override {
    table.ShowHoldMarker(slot, held);
    announcer.ShowHoldMarker(slot, held);
  }
  void ShowBanner(std::string_view text, BannerScheme scheme) override {
    table.ShowBanner(text, scheme);
    announcer.ShowBanner(text, scheme);
  }
  void EnableButton(Button button, Switch on) override {
    table.EnableButton(button, on);
    announcer.EnableButton(button, on);
  }
  void FocusDraw() override { table.FocusDraw(); }
  void RepaintDraw() override { table.RepaintDraw(); }
  // CountUp reads the table's record of this switch to know when to stop ticking.
  void RunTimer(Timer timer, Switch on) override {
    table.RunTimer(timer, on);
    announcer.RunTimer(timer, on);
  }
  void ShowIdleFrame(int frame) override { table.ShowIdleFrame(frame); }
  void Beep() override { table.Beep(); }
  void SetMenuCheck(MenuItem item, Switch on) override { table.SetMenuCheck(item, on); }
  bool MenuChecked(MenuItem item) override { return table.MenuChecked(item); }

  RecordingView table;
  TableAnnouncer announcer;
};

// A started game whose every event is followed by what a screen reader is told of it.
class AnnouncedGame : public ::testing::Test {
 protected:
  AnnouncedGame() {
    game.Form1_Load();
    // The table says nothing of its start-up: the screen reader reads the new window itself.
    view.announcer.TakeMessage();
  }

  // Taking a message also empties it, so a second raise yields only "bet 3, credit 47", without
  // the earlier text.
  std::string Said() { return view.announcer.TakeMessage(); }
  const GameSession& session() const { return game.session(); }
  // The codes are queued first because the click uses them; a draw needs one for each place not
  // held. A code divided by 13 gives the suit, in the order clubs, diamonds, hearts, spades, and
  // the remainder gives the rank from ace up: 34 is 2 remainder 8, the nine of hearts.
  std::string ClickDrawPicking(const std::vector<CardCode>& codes) {
    random.Add(codes);
    game.DRAW_Click();
    return Said();
  }
  // For clicks that need no new card: settling a round, or drawing with all five held.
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
    // The timer is tested before ticking, so the list is empty when no count-up was started, and
    // its last entry comes from the tick that stopped the timer.
    while (view.table.Running(Timer::Timer1)) {
      game.Timer1_Timer();
      messages.push_back(Said());
    }
    return messages;
  }
  // A deal of a pair of aces, held, and a draw that makes two pair, aces and fives.
  void PlayToTwoPair() {
    // The aces are codes 0 and 13, at places 0 and 1. The round is left unsettled, so the caller
    // makes the third DRAW click.
    ClickDrawPicking({0, 13, 4, 34, 51});
    Press(0);
    Press(1);
    ClickDrawPicking({17, 30, 7});
  }

  AnnouncedView view;
  ScriptedRandom random;
  FixedClock clock;
  MemorySettingsStore store;
  // Declared last: members are built in declaration order, and the game is given the four above.
  Game game{view, random, clock, store};
};

// Play starts at bet 1 and credit 49; a raise moves one credit into the bet and a cut moves it
// back, so the two still add up to 50.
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
    // The replacement cards make no pair, so this click settles a loss and leaves no count-up to
    // wait for.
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
  // Nothing is dealt yet here; the later press comes after the draw, when holding is over.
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
    // The first case wins, so its count-up must finish before the next deal; the second loses, and
    // the list is simply empty.
    CountUp();
  }
}

TEST_F(AnnouncedGame, SaysWhenADrawKeptEveryCard) {
  // Twos at places 0 and 1, nines at 2 and 3. With all five held, the draw needs no queued codes.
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
  // Two pair at bet 2 wins 4: four credits and a finishing tick. Stopping on a mismatch also keeps
  // back() from running on an empty list.
  ASSERT_EQ(ticks.size(), 5u);
  for (std::size_t tick = 0; tick + 1 < ticks.size(); ++tick) EXPECT_EQ(ticks[tick], "") << tick;
  // 48 and 4 make 52, then the next round's bet of 1 leaves 51.
  EXPECT_EQ(ticks.back(), "credit 52. next round ready, bet 1, credit 51");
}

TEST_F(AnnouncedGame, SaysTheCreditOnceWhenAWinIsAddedAtOnce) {
  game.Count_OFF_Click();
  // With this flag set, the settling click adds the whole win, so no ticks are run: 49 and 2 make
  // 51.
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
  // A bet of 0 marks the locked table. It takes fifty lost rounds at bet 1 to use up the 49
  // credits and the opening bet.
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
  // Spoken as a fresh deal, without "drew", and with no codes shared with the abandoned round.
  EXPECT_EQ(ClickDrawPicking({1, 16, 31, 46, 10}),
            "two of clubs, four of diamonds, six of hearts, eight of spades, jack of clubs");
}

}  // namespace
}  // namespace vortane::testing
