/*
 * Measures how fast whole rounds play on a rig without a screen, stepping random play until the
 * round goal is met or a step returns a non-empty message, which ends the run as an error.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/random.h"
#include "tests/support/game/game_rig.h"
#include "tests/support/game/random_play.h"
#include "tests/support/game/recording_view.h"

namespace vortane {
namespace {

// A million random rounds at the headless table, every rule checked after every event.
void BM_MillionRandomRounds(benchmark::State& state) {
  constexpr std::int64_t kRounds = 1'000'000;
  for (auto _ : state) {
    testing::GameRig<RecordingView, FoldingGenerator, LocalClock> rig;
    rig.game.Form1_Load();
    testing::RandomPlay play(rig.game, rig.view, 20261220);
    while (play.rounds() < kRounds) {
      const std::string broken = play.Step();
      if (!broken.empty()) {
        state.SkipWithError(broken.c_str());
        return;
      }
    }
  }
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(kRounds * state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
// One iteration is already the full million rounds, so the count is fixed rather than left to the
// library.
BENCHMARK(BM_MillionRandomRounds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vortane
