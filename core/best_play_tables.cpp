#include "core/best_play_tables.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <optional>

#include "core/evaluator.h"

namespace vortane {
namespace {

using RankList = std::array<int, kMostCards>;

constexpr std::int32_t WinAtBetOne(HandResult result) {
  const std::optional<int> row = RowOf(result);
  return row && Pays(result) ? RowFor(*row).multiplier : 0;
}

std::int32_t IndexOf(const RankList& ranks, int k) {
  std::int32_t index = FirstRankListOf(k);
  for (int i = 0; i < k; ++i) index += Binomial(ranks[static_cast<std::size_t>(i)] + i, i + 1);
  return index;
}

// Five cards of the ranks, the copies of a rank in different suits, never all of one suit.
HandResult UnsuitedClass(const RankList& ranks) {
  Hand hand{};
  int copies[kRanksPerSuit] = {};
  for (int i = 0; i < kMostCards; ++i) {
    const int rank = ranks[static_cast<std::size_t>(i)];
    hand[static_cast<std::size_t>(i)] =
        CodeOf(static_cast<Suit>(copies[rank]++), static_cast<Rank>(rank));
  }
  // Five different ranks all went to clubs.
  if (std::ranges::all_of(hand, [](CardCode c) { return SuitOf(c) == Suit::Clubs; })) {
    hand[0] = CodeOf(Suit::Diamonds, RankOf(hand[0]));
  }
  return Classify(hand);
}

// The list with one more card of the rank, still in order.
RankList WithRank(const RankList& ranks, int k, int rank) {
  RankList larger{};
  int j = 0;
  bool placed = false;
  for (int i = 0; i < k; ++i) {
    if (!placed && ranks[static_cast<std::size_t>(i)] > rank) {
      larger[static_cast<std::size_t>(j++)] = rank;
      placed = true;
    }
    larger[static_cast<std::size_t>(j++)] = ranks[static_cast<std::size_t>(i)];
  }
  if (!placed) larger[static_cast<std::size_t>(j)] = rank;
  return larger;
}

std::int32_t Wins(const ResultCounts& counts) {
  std::int32_t wins = 0;
  for (int result = 0; result < kHandResults; ++result) {
    wins += counts[static_cast<std::size_t>(result)] * WinAtBetOne(static_cast<HandResult>(result));
  }
  return wins;
}

// A hand holding a set of k cards holds 5 - k of the sets one card larger: the sums of a set are
// those of the larger sets, each as often as its new card can be chosen, divided by 5 - k.
void AddShare(ResultCounts& sum, const ResultCounts& larger, std::int32_t ways) {
  for (int result = 0; result < kHandResults; ++result) {
    sum[static_cast<std::size_t>(result)] += ways * larger[static_cast<std::size_t>(result)];
  }
}
void DivideAmong(ResultCounts& sum, int k) {
  for (std::int32_t& count : sum) count /= kMostCards - k;
}

// Every non-decreasing rank list of k cards with at most four of a rank.
template <typename Visit>
void ForEachRankList(int k, Visit visit) {
  RankList ranks{};
  auto walk = [&](auto& self, int i, int lowest) -> void {
    if (i == k || i == kMostCards) {
      visit(ranks);
      return;
    }
    for (int rank = lowest; rank < kRanksPerSuit; ++rank) {
      if (i >= 4 && ranks[static_cast<std::size_t>(i - 4)] == rank) continue;
      ranks[static_cast<std::size_t>(i)] = rank;
      self(self, i + 1, rank);
    }
  };
  walk(walk, 0, 0);
}

void BuildRankSums(BestPlayTables& tables) {
  ForEachRankList(kMostCards, [&](const RankList& ranks) {
    ResultCounts& counts = tables.rank_counts[static_cast<std::size_t>(IndexOf(ranks, kMostCards))];
    counts = {};
    ++counts[static_cast<std::size_t>(UnsuitedClass(ranks))];
  });
  for (int k = kMostCards - 1; k >= 0; --k) {
    ForEachRankList(k, [&](const RankList& ranks) {
      ResultCounts sum{};
      for (int rank = 0; rank < kRanksPerSuit; ++rank) {
        const auto held = std::count(ranks.begin(), ranks.begin() + k, rank);
        if (held == 4) continue;
        AddShare(
            sum,
            tables.rank_counts[static_cast<std::size_t>(IndexOf(WithRank(ranks, k, rank), k + 1))],
            static_cast<std::int32_t>(4 - held));
      }
      DivideAmong(sum, k);
      tables.rank_counts[static_cast<std::size_t>(IndexOf(ranks, k))] = sum;
    });
  }
  for (std::size_t i = 0; i < tables.rank_counts.size(); ++i) {
    tables.rank_wins[i] = Wins(tables.rank_counts[i]);
  }
}

// What making five ranks a flush (in clubs, for any suit) changes in their counts.
ResultCounts FlushChange(int set) {
  RankList ranks{};
  Hand suited{};
  std::size_t i = 0;
  for (int rank = 0; rank < kRanksPerSuit; ++rank) {
    if ((set >> rank) & 1) {
      suited[i] = CodeOf(Suit::Clubs, static_cast<Rank>(rank));
      ranks[i++] = rank;
    }
  }
  ResultCounts change{};
  ++change[static_cast<std::size_t>(Classify(suited))];
  --change[static_cast<std::size_t>(UnsuitedClass(ranks))];
  return change;
}

void BuildFlushSums(BestPlayTables& tables) {
  tables.flush_counts = {};
  for (int k = kMostCards; k >= 0; --k) {
    for (int set = 0; set < kRankSets; ++set) {
      if (std::popcount(static_cast<unsigned>(set)) != k) continue;
      ResultCounts& counts = tables.flush_counts[static_cast<std::size_t>(set)];
      if (k == kMostCards) {
        counts = FlushChange(set);
        continue;
      }
      for (int rank = 0; rank < kRanksPerSuit; ++rank) {
        if (((set >> rank) & 1) == 0) {
          AddShare(counts, tables.flush_counts[static_cast<std::size_t>(set | 1 << rank)], 1);
        }
      }
      DivideAmong(counts, k);
    }
  }
  for (std::size_t i = 0; i < tables.flush_counts.size(); ++i) {
    tables.flush_wins[i] = Wins(tables.flush_counts[i]);
  }
}

}  // namespace

void BuildBestPlayTables(BestPlayTables& tables) {
  BuildRankSums(tables);
  BuildFlushSums(tables);
}

}  // namespace vortane
