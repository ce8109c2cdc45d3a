/*
 * Plays at least 1500 random rounds for each of three seeds, each on a new rig with
 * FoldingGenerator picking the cards; Step() returns an empty string while the rules hold, and the
 * first broken rule ends the test.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "tests/support/game/game_rig.h"
#include "tests/support/game/random_play.h"
#include "tests/support/game/recording_view.h"

namespace vortane {
namespace {

TEST(Soak, ThousandsOfRandomRoundsKeepTheRulesOfMoneyAndCards) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    testing::GameRig<RecordingView, FoldingGenerator> rig;
    rig.game.Form1_Load();
    testing::RandomPlay play(rig.game, rig.view, seed);
    for (int step = 0; play.rounds() < 1500; ++step) {
      const std::string broken = play.Step();
      ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace vortane
