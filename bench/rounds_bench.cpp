#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "core/random.h"
#include "core/recording_view.h"
#include "core/settings_store.h"
#include "tests/support/game/random_play.h"

namespace vortane {
namespace {

// A million random rounds at the headless table, every rule checked after every event.
void BM_MillionRandomRounds(benchmark::State& state) {
  constexpr std::int64_t kRounds = 1'000'000;
  for (auto _ : state) {
    RecordingView view;
    FoldingGenerator generator;
    LocalClock clock;
    MemorySettingsStore store;
    Game game(view, generator, clock, store);
    game.Form1_Load();
    testing::RandomPlay play(game, view, 20261220);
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
BENCHMARK(BM_MillionRandomRounds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vortane
