#include <benchmark/benchmark.h>

#include "core/cards.h"
#include "core/random.h"
#include "tests/support/game/recording_view.h"

namespace vortane {
namespace {

// A deal followed by a draw with nothing held, as every round of the table does.
void BM_DealThenDrawAll(benchmark::State& state) {
  GameSession session;
  RecordingView view;
  FoldingGenerator generator;
  LocalClock clock;
  Cards cards(session, view, generator, clock);
  for (auto _ : state) {
    cards.DealHand();
    cards.DrawCards();
    view.ClearLog();
    benchmark::DoNotOptimize(session.HandSlot);
  }
  state.counters["ops/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DealThenDrawAll);

}  // namespace
}  // namespace vortane
