#pragma once

#include <array>
#include <cstdint>

#include "core/best_play.h"
#include "core/card.h"
#include "core/paytable.h"
#include "core/session.h"

namespace vortane {

// Sums over the 2,598,960 five-card hands of the whole deck, one per set of cards a hand holds,
// from which the best play of any five cards follows by inclusion and exclusion of the cards it
// lets go. A hand's class is its ranks alone unless it is a flush, so a set's sums are those of
// its ranks, counted as if no hand were a flush, plus, for a set of one suit, what making the
// flush changes, which depends only on the ranks of the set in that suit.
inline constexpr int kMostCards = kTableSlots;
inline constexpr int kRankSets = 1 << kRanksPerSuit;

// C(n, k) for the n and k the indexes need.
constexpr std::int32_t Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return static_cast<std::int32_t>(c);
}

// The ranks of k cards, with repetition, as a non-decreasing list r0 <= ... <= r(k-1), are
// numbered by combinations with repetition, r_i + i being strictly increasing: sum of
// C(r_i + i, i + 1), after the lists of fewer cards.
constexpr std::int32_t RankListsOf(int k) { return Binomial(kRanksPerSuit + k - 1, k); }
constexpr std::int32_t FirstRankListOf(int k) {
  std::int32_t first = 0;
  for (int fewer = 0; fewer < k; ++fewer) first += RankListsOf(fewer);
  return first;
}
inline constexpr std::int32_t kRankLists = FirstRankListOf(kMostCards + 1);

using ResultCounts = std::array<std::int32_t, kHandResults>;

struct BestPlayTables {
  // Per rank list: the hands holding those ranks, by class, every hand counted as not a flush,
  // and what they win at bet 1.
  std::array<ResultCounts, kRankLists> rank_counts;
  std::array<std::int32_t, kRankLists> rank_wins;
  // Per set of ranks in one suit: how the flushes of that suit holding them change the counts
  // and the win, against the same ranks unsuited. The set of all thirteen ranks holds nothing.
  std::array<ResultCounts, kRankSets> flush_counts;
  std::array<std::int32_t, kRankSets> flush_wins;
};

// Builds every sum from the classes of one hand per rank list and per suited set of ranks.
void BuildBestPlayTables(BestPlayTables& tables);

}  // namespace vortane
