#include "core/best_play.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <utility>

#include "core/best_play_tables.h"

namespace vortane {
namespace {

constexpr int kNoFlush = kRankSets - 1;  // thirteen ranks of one suit: no hand holds them

// Per hold: its draws, and what its expected win is multiplied by to be over the common multiple.
struct HoldDraws {
  std::array<std::int64_t, kHoldCount> draws{};
  std::array<std::int64_t, kHoldCount> scale{};
};
constexpr HoldDraws MakeHoldDraws() {
  HoldDraws hold_draws;
  for (unsigned held = 0; held < kHoldCount; ++held) {
    hold_draws.draws[held] = DrawsReplacing(kTableSlots - std::popcount(held));
    hold_draws.scale[held] = kDrawsMultiple / hold_draws.draws[held];
  }
  return hold_draws;
}
constexpr HoldDraws kHoldDraws = MakeHoldDraws();

// What a card of a rank adds to the number of a rank list it ends, by the list's length; and
// where the lists of each length begin.
struct RankListSteps {
  std::array<std::array<std::int32_t, kMostCards + 1>, kRanksPerSuit> step{};
  std::array<std::int32_t, kMostCards + 1> first{};
};
constexpr RankListSteps MakeRankListSteps() {
  RankListSteps steps;
  for (int size = 0; size <= kMostCards; ++size) {
    steps.first[static_cast<std::size_t>(size)] = FirstRankListOf(size);
    for (int rank = 0; rank < kRanksPerSuit; ++rank) {
      steps.step[static_cast<std::size_t>(rank)][static_cast<std::size_t>(size)] =
          Binomial(rank + size - 1, size);
    }
  }
  return steps;
}
constexpr RankListSteps kRankListSteps = MakeRankListSteps();

// Where each hold stands among holds of equal expected win, by KeptPlacesComeFirst; and back.
struct TieOrder {
  std::array<std::uint8_t, kHoldCount> place{};
  std::array<HoldMask, kHoldCount> hold{};
};
constexpr TieOrder MakeTieOrder() {
  TieOrder order;
  for (int a = 0; a < kHoldCount; ++a) {
    int before = 0;
    for (int b = 0; b < kHoldCount; ++b) {
      before += KeptPlacesComeFirst(static_cast<HoldMask>(b), static_cast<HoldMask>(a));
    }
    order.place[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(before);
    order.hold[static_cast<std::size_t>(before)] = static_cast<HoldMask>(a);
  }
  return order;
}
constexpr TieOrder kTieOrder = MakeTieOrder();

// The keys, all different, in the order `before` puts them, each placed by counting the keys
// that go before it: no branch for a random hand to mispredict.
template <typename Key, std::size_t kSize, typename Before>
std::array<Key, kSize> InOrder(const std::array<Key, kSize>& keys, Before before) {
  std::array<Key, kSize> ordered{};
  for (std::size_t i = 0; i < kSize; ++i) {
    std::size_t ahead = 0;
    for (std::size_t j = 0; j < kSize; ++j) ahead += before(keys[j], keys[i]);
    ordered[ahead] = keys[i];
  }
  return ordered;
}

// Batcher's odd-even merge sort of the 32 holds' keys: 191 fixed comparisons, each a pair of
// conditional moves, which a random hand cannot mispredict.
struct Comparator {
  std::uint8_t low;
  std::uint8_t high;
};
constexpr int kComparators = 191;
struct MergeNetwork {
  std::array<Comparator, kComparators> steps{};
  int made = 0;
};
constexpr MergeNetwork MakeMergeNetwork() {
  MergeNetwork network;
  for (int p = 1; p < kHoldCount; p <<= 1) {
    for (int k = p; k >= 1; k >>= 1) {
      for (int j = k % p; j + k < kHoldCount; j += 2 * k) {
        for (int i = 0; i < k && i + j + k < kHoldCount; ++i) {
          if ((i + j) / (2 * p) != (i + j + k) / (2 * p)) continue;
          if (network.made < kComparators) {
            network.steps[static_cast<std::size_t>(network.made)] = {
                static_cast<std::uint8_t>(i + j), static_cast<std::uint8_t>(i + j + k)};
          }
          ++network.made;
        }
      }
    }
  }
  return network;
}
constexpr MergeNetwork kMergeNetwork = MakeMergeNetwork();
static_assert(kMergeNetwork.made == kComparators);

template <std::size_t... kSteps>
void SortLargestFirst(std::array<std::int64_t, kHoldCount>& keys,
                      std::index_sequence<kSteps...> /*steps*/) {
  auto compare = [&keys](std::size_t a, std::size_t b) {
    const std::int64_t x = keys[a];
    const std::int64_t y = keys[b];
    keys[a] = x > y ? x : y;
    keys[b] = x > y ? y : x;
  };
  (compare(kMergeNetwork.steps[kSteps].low, kMergeNetwork.steps[kSteps].high), ...);
}

// Per set of cards by place: where its ranks and, if it is of one suit, its suited ranks stand
// in the tables. The empty set stands for the flushes of all four suits.
struct SetKeys {
  std::array<std::int32_t, kHoldCount> rank_list;
  std::array<std::int32_t, kHoldCount> suited_set;
};

// The sets are walked by the cards in order of rank, each set made from the one without its
// highest card, which comes last in its rank list.
SetKeys KeysOf(const Hand& cards) {
  std::array<int, kTableSlots> keys_by_place{};
  for (int place = 0; place < kTableSlots; ++place) {
    keys_by_place[static_cast<std::size_t>(place)] =
        static_cast<int>(RankOf(cards[static_cast<std::size_t>(place)])) << 3 | place;
  }
  const std::array<int, kTableSlots> by_rank = InOrder(keys_by_place, std::less<>());
  std::array<std::int32_t, kHoldCount> list_part{};
  std::array<std::uint16_t, kHoldCount> ranks{};
  std::array<std::uint8_t, kHoldCount> suits{};
  std::array<std::uint8_t, kHoldCount> places{};
  SetKeys keys{};  // the empty set: the empty rank list, the empty set of ranks
  for (unsigned set = 1; set < kHoldCount; ++set) {
    const int top = std::bit_width(set) - 1;
    const unsigned rest = set & ~(1u << top);
    const int size = std::popcount(set);
    const int rank = by_rank[static_cast<std::size_t>(top)] >> 3;
    const int place = by_rank[static_cast<std::size_t>(top)] & 7;
    const int suit = static_cast<int>(SuitOf(cards[static_cast<std::size_t>(place)]));
    list_part[set] =
        list_part[rest] +
        kRankListSteps.step[static_cast<std::size_t>(rank)][static_cast<std::size_t>(size)];
    ranks[set] = static_cast<std::uint16_t>(ranks[rest] | 1u << rank);
    suits[set] = static_cast<std::uint8_t>(suits[rest] | 1u << suit);
    places[set] = static_cast<std::uint8_t>(places[rest] | 1u << place);
    keys.rank_list[places[set]] =
        kRankListSteps.first[static_cast<std::size_t>(size)] + list_part[set];
    keys.suited_set[places[set]] = std::has_single_bit(suits[set]) ? ranks[set] : kNoFlush;
  }
  return keys;
}

// From the sums over all hands holding each set to the sums over the draws of each hold: the
// hands holding the hold and none of the cards it lets go, by inclusion and exclusion.
void KeepOnlyTheDraws(std::array<std::int64_t, kHoldCount>& sums) {
  for (int place = 0; place < kTableSlots; ++place) {
    const unsigned bit = 1u << place;
    for (unsigned set = 0; set < kHoldCount; ++set) {
      if ((set & bit) == 0) sums[set] -= sums[set | bit];
    }
  }
}

}  // namespace

BestPlay::BestPlay()
    : tables_(std::make_unique<BestPlayTables>()), builder_([this] {
        BuildBestPlayTables(*tables_);
        built_.store(true, std::memory_order_release);
        built_.notify_all();
      }) {}

BestPlay::~BestPlay() { builder_.join(); }

const BestPlayTables& BestPlay::Tables() const {
  while (!built_.load(std::memory_order_acquire)) built_.wait(false, std::memory_order_acquire);
  return *tables_;
}

HoldRanking BestPlay::Rank(const Hand& cards, std::int16_t bet) const {
  const BestPlayTables& tables = Tables();
  const SetKeys keys = KeysOf(cards);
  std::array<std::int64_t, kHoldCount> wins{};
  for (std::size_t set = 0; set < kHoldCount; ++set) {
    wins[set] = tables.rank_wins[static_cast<std::size_t>(keys.rank_list[set])] +
                tables.flush_wins[static_cast<std::size_t>(keys.suited_set[set])];
  }
  wins[0] += (kSuitCount - 1) * tables.flush_wins[0];
  KeepOnlyTheDraws(wins);
  // Expected wins over a common multiple of the draws, the place among ties below them.
  std::array<std::int64_t, kHoldCount> order{};
  for (std::size_t held = 0; held < kHoldCount; ++held) {
    order[held] =
        (wins[held] * kHoldDraws.scale[held]) << 5 | (kHoldCount - 1 - kTieOrder.place[held]);
  }
  SortLargestFirst(order, std::make_index_sequence<kComparators>());
  HoldRanking ranking{};
  for (std::size_t i = 0; i < kHoldCount; ++i) {
    const HoldMask held =
        kTieOrder.hold[static_cast<std::size_t>(kHoldCount - 1 - (order[i] & (kHoldCount - 1)))];
    ranking[i] = {held, wins[held] * bet, kHoldDraws.draws[held]};
  }
  return ranking;
}

FinalHands BestPlay::Outcomes(const Hand& cards, HoldMask held) const {
  const BestPlayTables& tables = Tables();
  const SetKeys keys = KeysOf(cards);
  FinalHands outcomes{};
  for (unsigned set = held; set < kHoldCount; set = (set + 1) | held) {
    const int sign = (std::popcount(set) - std::popcount(held)) % 2 == 0 ? 1 : -1;
    const int suits = set == 0 ? kSuitCount : 1;
    const ResultCounts& ranks = tables.rank_counts[static_cast<std::size_t>(keys.rank_list[set])];
    const ResultCounts& flushes =
        tables.flush_counts[static_cast<std::size_t>(keys.suited_set[set])];
    for (std::size_t result = 0; result < outcomes.size(); ++result) {
      outcomes[result] += sign * (ranks[result] + suits * flushes[result]);
    }
  }
  return outcomes;
}

}  // namespace vortane
