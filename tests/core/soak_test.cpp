#include <gtest/gtest.h>

#include "core/game.h"
#include "core/random.h"
#include "core/recording_view.h"
#include "core/settings_store.h"
#include "tests/support/game/random_play.h"
#include "tests/support/game/scripted_random.h"

namespace vortane {
namespace {

TEST(Soak, ThousandsOfRandomRoundsKeepTheRulesOfMoneyAndCards) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    RecordingView view;
    FoldingGenerator generator;
    testing::FixedClock clock;
    MemorySettingsStore store;
    Game game(view, generator, clock, store);
    game.Form1_Load();
    testing::RandomPlay play(game, view, seed);
    for (int step = 0; play.rounds() < 1500; ++step) {
      const std::string broken = play.Step();
      ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace vortane
