#include <gtest/gtest.h>

#include "core/game.h"
#include "core/recording_view.h"
#include "tests/support/scripted_random.h"

namespace vortane {
namespace {

using testing::FixedClock;
using testing::ScriptedRandom;

class StartUp : public ::testing::Test {
 protected:
  RecordingView view;
  ScriptedRandom random;
  FixedClock clock;
  MemorySettingsStore store;
  Game game{view, random, clock, store};
};

TEST_F(StartUp, RunsItsStepsInOrder) {
  game.Form1_Load();
  EXPECT_TRUE(view.LogIs(
      {"ShowCredit(49)", "ShowPayAmount(0,5000)", "ShowPayAmount(1,1000)", "ShowPayAmount(2,400)",
       "ShowPayAmount(3,70)", "ShowPayAmount(4,50)", "ShowPayAmount(5,25)", "ShowPayAmount(6,5)",
       "ShowPayAmount(7,2)", "ShowPayAmount(8,0)", "ShowCardBack(0)", "ShowCardBack(1)",
       "ShowCardBack(2)", "ShowCardBack(3)", "ShowCardBack(4)", "SetMenuCheck(Count_OFF,off)",
       "SetMenuCheck(Sound_OFF,off)", "RunTimer(tvv,on)"}));
}

}  // namespace
}  // namespace vortane
