#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "bench/best_play_subset_sum.h"
#include "core/best_play.h"
#include "core/best_play_tables.h"
#include "core/machine_return.h"
#include "tests/support/game/every_draw.h"

namespace vortane {
namespace {

std::vector<Hand> RandomHands(int count) {
  std::mt19937 random(2027);
  std::array<CardCode, kDeckSize> deck{};
  for (CardCode code = 0; code < kDeckSize; ++code) deck[static_cast<std::size_t>(code)] = code;
  std::vector<Hand> hands;
  for (int i = 0; i < count; ++i) {
    for (std::size_t k = 0; k < kTableSlots; ++k) {
      std::uniform_int_distribution<std::size_t> pick(k, deck.size() - 1);
      std::swap(deck[k], deck[pick(random)]);
    }
    hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
  return hands;
}

// All 32 holds of a random hand, ranked, one hand per iteration.
void BM_RankRandomHands(benchmark::State& state) {
  const BestPlay best_play;
  const std::vector<Hand> hands = RandomHands(1 << 16);
  best_play.Rank(hands[0], 1);  // the tables are built
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(best_play.Rank(hands[next], 1));
    next = (next + 1) & (hands.size() - 1);
  }
  state.counters["hands/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RankRandomHands);

// The median over random hands of one hand's ranking, each hand timed over a run of 64 rankings
// of it so that the clock's own cost stays small.
void BM_RankMedianHand(benchmark::State& state) {
  const BestPlay best_play;
  const std::vector<Hand> hands = RandomHands(4096);
  best_play.Rank(hands[0], 1);
  constexpr int kRuns = 64;
  std::vector<double> each;
  for (auto _ : state) {
    each.clear();
    for (const Hand& hand : hands) {
      const auto start = std::chrono::steady_clock::now();
      for (int run = 0; run < kRuns; ++run) benchmark::DoNotOptimize(best_play.Rank(hand, 1));
      const std::chrono::duration<double, std::nano> took =
          std::chrono::steady_clock::now() - start;
      each.push_back(took.count() / kRuns);
    }
  }
  std::ranges::nth_element(each, each.begin() + static_cast<std::ptrdiff_t>(each.size() / 2));
  state.counters["median_ns"] = each[each.size() / 2];
  std::ranges::sort(each);
  state.counters["p99_ns"] = each[each.size() * 99 / 100];
}
BENCHMARK(BM_RankMedianHand)->Unit(benchmark::kMillisecond);

// The tables alone, and their size.
void BM_BuildTables(benchmark::State& state) {
  auto tables = std::make_unique<BestPlayTables>();
  for (auto _ : state) {
    BuildBestPlayTables(*tables);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(sizeof(BestPlayTables));
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

// From nothing to the first answer: the thread started, the tables built, one hand ranked.
void BM_ReadyAndFirstHand(benchmark::State& state) {
  const Hand hand = RandomHands(1)[0];
  for (auto _ : state) {
    const BestPlay best_play;
    benchmark::DoNotOptimize(best_play.Rank(hand, 1));
  }
}
BENCHMARK(BM_ReadyAndFirstHand)->Unit(benchmark::kMillisecond);

// The plain way, for comparison: every hold of a random hand by classifying each of its draws.
void BM_EveryDrawOfEveryHold(benchmark::State& state) {
  const std::vector<Hand> hands = RandomHands(64);
  std::size_t next = 0;
  for (auto _ : state) {
    for (int held = 0; held < kHoldCount; ++held) {
      benchmark::DoNotOptimize(testing::DrawEveryCard(hands[next], static_cast<HoldMask>(held), 1));
    }
    next = (next + 1) % hands.size();
  }
}
BENCHMARK(BM_EveryDrawOfEveryHold)->Unit(benchmark::kMillisecond);

// The machine's return over every deal, the tables included, as best_play works it out.
void BM_MachineReturn(benchmark::State& state) {
  for (auto _ : state) {
    const BestPlay best_play;
    benchmark::DoNotOptimize(MachineReturnOf(best_play, DealClasses()));
  }
}
BENCHMARK(BM_MachineReturn)->Unit(benchmark::kMillisecond);

// The same return by straightforward subset sums in a hash table.
void BM_SubsetSumReturn(benchmark::State& state) {
  const std::vector<DealClass> classes = DealClasses();
  for (auto _ : state) benchmark::DoNotOptimize(SubsetSumReturn(classes));
}
BENCHMARK(BM_SubsetSumReturn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vortane
