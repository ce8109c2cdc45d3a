#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game/game_rig.h"
#include "tests/support/game/recording_view.h"

namespace vortane::testing {

// A whole game on the headless table, started up, with a scripted generator so that every deal
// and draw is exact.
class GameFixture : public ::testing::Test, public GameRig<RecordingView> {
 protected:
  void SetUp() override { StartUp(); }

  void StartUp() {
    game.Form1_Load();
    view.ClearLog();
  }
  // The Click of DRAW that deals or draws, picking these cards in this order.
  void ClickDrawPicking(const std::vector<CardCode>& codes) {
    random.Add(codes);
    game.DRAW_Click();
  }
  void Hold(std::initializer_list<int> places) {
    for (int place : places) game.pcard_MouseDown(place);
  }
  // Ticks of Timer1 while it runs; returns how many there were.
  int RunCountUp() {
    int ticks = 0;
    while (view.Running(Timer::Timer1)) {
      game.Timer1_Timer();
      ++ticks;
    }
    return ticks;
  }
};

}  // namespace vortane::testing
