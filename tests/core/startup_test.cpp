/*
 * Checks what loading the form does: the order of its view calls, its use of the clock, random
 * source and store, and the session and table it leaves for the first deal. A last test, which
 * needs no game, pins the field widths and defaults of a fresh GameSession.
 */
#include <gtest/gtest.h>

#include "tests/support/game/game_rig.h"
#include "tests/support/game/paytable_calls.h"
#include "tests/support/game/recording_view.h"

namespace vortane {
namespace {

using testing::FixedClock;
using testing::ScriptedRandom;

// Builds the game without loading it, so each test calls Form1_Load itself and can look at the
// state before.
class StartUp : public ::testing::Test, public testing::GameRig<RecordingView> {
 protected:
  // A float holds 1000.25 exactly, so the seed can be compared with ==.
  StartUp() : GameRig(FixedClock{1000.25f}) {}
};

TEST_F(StartUp, RunsItsStepsInOrder) {
  game.Form1_Load();
  EXPECT_TRUE(view.LogIs(
      testing::AroundPaytable({"ShowCredit(49)"}, 1,
                              {"ShowCardBack(0)", "ShowCardBack(1)", "ShowCardBack(2)",
                               "ShowCardBack(3)", "ShowCardBack(4)", "SetMenuCheck(Count_OFF,off)",
                               "SetMenuCheck(Sound_OFF,off)", "RunTimer(tvv,on)"})));
  EXPECT_EQ(random.reseeds(), std::vector<float>{1000.25f}) << "seeded once from the clock";
  // Loading picks no cards; the first codes are taken at the deal.
  EXPECT_EQ(random.used(), 0u);
  // Start-up reads the options but must not store defaults over them.
  EXPECT_EQ(store.writes(), 0);
}

TEST_F(StartUp, LeavesTheFirstRoundWaitingForTheDeal) {
  // A reference, so the checks after the load see the live session; a copy would still show
  // balance 0 and empty names.
  const GameSession& session = game.session();
  EXPECT_EQ(session.CreditBalance, 0) << "before the load";
  EXPECT_EQ(session.HandName[0], "");
  game.Form1_Load();

  // A game has 50 credits, and the first bet is already taken.
  EXPECT_EQ(session.CreditBalance, 49);
  EXPECT_EQ(session.BetAmount, 1);
  EXPECT_EQ(session.RoundPhase, RoundPhase::PhaseBetting);
  for (int row = 0; row < kPaytableRows; ++row) {
    EXPECT_EQ(session.PayMultiplier[row], RowFor(row).multiplier) << "row " << row;
    EXPECT_EQ(session.HandName[row], RowFor(row).banner_name) << "row " << row;
  }
  EXPECT_EQ(session.SoundOff, 0);
  EXPECT_EQ(session.CountUpOff, 0);
  EXPECT_EQ(session.IdleFrame, 0);
  EXPECT_EQ(session.PayoutPending, 0);

  const auto& table = view.table();
  EXPECT_EQ(table.credit, "49");
  EXPECT_EQ(table.bet, "1");
  for (int row = 0; row < kPaytableRows; ++row) {
    // The table shows multiplier times bet, which at bet 1 is the multiplier itself.
    EXPECT_EQ(table.ozzu[row], std::to_string(RowFor(row).multiplier)) << "row " << row;
  }
  for (int place : table.card_place) EXPECT_EQ(place, RecordingView::kCardBack);
  EXPECT_TRUE(view.Enabled(Button::DRAW));
  EXPECT_TRUE(view.Enabled(Button::betup));
  EXPECT_FALSE(view.Enabled(Button::BETDOWN));
  EXPECT_TRUE(view.Running(Timer::tvv));
  EXPECT_FALSE(view.Running(Timer::Timer1));
  EXPECT_FALSE(view.Checked(MenuItem::Sound_OFF));
  EXPECT_FALSE(view.Checked(MenuItem::Count_OFF));
  EXPECT_EQ(table.idle_frame, RecordingView::kNoFrame) << "nothing until the first tick";
}

TEST(GameSessionLayout, HoldsAmountsWideEnoughForTheLargestPayout) {
  GameSession session;
  static_assert(sizeof(session.CreditBalance) == 8);
  // A royal flush at bet 10 pays 50000, beyond the 32767 a signed 2-byte field could hold.
  static_assert(sizeof(session.PayoutPending) == 4);
  static_assert(sizeof(session.PayMultiplier[0]) == 4);
  static_assert(sizeof(session.BetAmount) == 2 && sizeof(session.HoldFlag[0]) == 2);
  static_assert(sizeof(session.HandSlot[0]) == 2 && sizeof(session.IdleFrame) == 2);
  // Zero is also the code of the ace of clubs, so zeroed slots do not in themselves mean that no
  // card lies there.
  EXPECT_EQ(session.HandSlot, (std::array<CardCode, kHandSlots>{}));
  EXPECT_EQ(session.HandResult, HandResult::NoHand);
  // The default is 1 because bet 0 stands for a locked table.
  EXPECT_EQ(session.BetAmount, 1);
}

}  // namespace
}  // namespace vortane
