/*
 * Times hand evaluation in two ways: the bare classifier over the whole deck's hands, and an
 * Evaluator wired to a session, bets and a recording view, which also builds and shows the banner.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/evaluator.h"
#include "tests/support/game/recording_view.h"

namespace vortane {
namespace {

// Every one of the 2,598,960 five-card hands, classified once per iteration.
void BM_ClassifyEveryHand(benchmark::State& state) {
  std::int64_t hands = 0;
  for (auto _ : state) {
    Hand hand{};
    // Each index starts one above the one before it, so a set of five cards comes up once, in
    // ascending order, and never with a repeated card.
    for (hand[0] = 0; hand[0] < 52; ++hand[0])
      for (hand[1] = hand[0] + 1; hand[1] < 52; ++hand[1])
        for (hand[2] = hand[1] + 1; hand[2] < 52; ++hand[2])
          for (hand[3] = hand[2] + 1; hand[3] < 52; ++hand[3])
            for (hand[4] = hand[3] + 1; hand[4] < 52; ++hand[4]) {
              benchmark::DoNotOptimize(Classify(hand));
              ++hands;
            }
  }
  state.counters["hands/s"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClassifyEveryHand)->Unit(benchmark::kMillisecond);

// The whole evaluation of the table after a draw: classification and the win banner.
void BM_EvaluateHandWithBanner(benchmark::State& state) {
  GameSession session;
  FillPaytable(session);
  session.RoundPhase = RoundPhase::PhaseHolding;
  // Codes 1 and 14 are twos, 34 and 47 nines, 0 an ace: two pair. With the phase past betting,
  // this takes the win banner's path.
  session.HandSlot = {1, 14, 34, 47, 0, EmptySlot, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
  RecordingView view;
  GameEvents events;
  Bets bets(session, view, events);
  Evaluator evaluator(session, view, bets);
  for (auto _ : state) {
    evaluator.EvaluateHand();
    view.ClearLog();
  }
  state.counters["ops/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateHandWithBanner);

}  // namespace
}  // namespace vortane
