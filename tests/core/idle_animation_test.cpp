/*
 * Drives the tvv timer by hand and checks the idle animation: each tick shows the counter's frame
 * and then moves it on, the deal stops the timer, and setting up the next round restarts it.
 */
#include <gtest/gtest.h>

#include "tests/support/game/game_fixture.h"

namespace vortane {
namespace {

class IdleAnimationTest : public testing::GameFixture {};

TEST_F(IdleAnimationTest, TicksShowTheFramesInTurnAndWrapAfterNine) {
  const int shown[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
  for (int frame : shown) {
    game.tvv_Timer();
    EXPECT_EQ(view.table().idle_frame, frame);
    EXPECT_EQ(session().IdleFrame, (frame + 1) % 10) << "never 10 between ticks";
  }
}

TEST_F(IdleAnimationTest, TheDealStopsItOnFrameZeroUntilTheNextRound) {
  for (int i = 0; i < 4; ++i) game.tvv_Timer();
  ClickDrawPicking({0, 15, 30, 45, 8});
  EXPECT_EQ(view.table().idle_frame, 0);
  EXPECT_FALSE(view.Running(Timer::tvv));
  EXPECT_EQ(session().IdleFrame, 4) << "the deal shows frame 0 without moving the counter";

  game.MENU_NEW_Click();
  EXPECT_FALSE(view.Running(Timer::tvv)) << "a new game mid-hand leaves it stopped";
  EXPECT_EQ(view.table().idle_frame, 0);

  ClickDrawPicking({1, 16, 31, 46, 9});  // NEW_GAME made this a fresh deal
  ClickDrawPicking({2, 17, 32, 47, 10});
  // The third click settles the losing hand, which restarts the timer and puts IdleFrame back to
  // 0, so the first tick shows frame 0 and leaves 1.
  game.DRAW_Click();
  EXPECT_TRUE(view.Running(Timer::tvv));
  EXPECT_EQ(session().IdleFrame, 0);
  game.tvv_Timer();
  EXPECT_EQ(view.table().idle_frame, 0) << "the next round starts again from frame 0";
  EXPECT_EQ(session().IdleFrame, 1);
}

}  // namespace
}  // namespace vortane
