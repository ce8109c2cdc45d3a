/*
 * Finds the exact return by inclusion and exclusion, as a check independent of the tables. One
 * pass over the deck fills a map from card sets to summed wins; a second pass reads it for each
 * deal class and keeps the best hold. Everything stays in integers, with holds brought to a common
 * number of draws before they are compared.
 */
#include "bench/best_play_subset_sum.h"

#include <array>
#include <bit>
#include <cstddef>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "core/evaluator.h"

namespace vortane {
namespace {

using CardSet = std::uint64_t;  // bit c is card code c

std::int64_t WinAtBetOne(const Hand& hand) {
  const HandResult result = Classify(hand);
  const std::optional<int> row = RowOf(result);
  // A hand can have a paytable row and still pay nothing, so both are asked.
  return row && Pays(result) ? RowFor(*row).multiplier : 0;
}

// Bit i of places picks hand[i], so 5 picks the first and third cards. The set forgets their
// order, so a deal finds its sums however its cards are arranged.
CardSet SetOf(const Hand& hand, unsigned places) {
  CardSet set = 0;
  for (std::size_t place = 0; place < kTableSlots; ++place) {
    if ((places >> place) & 1) set |= CardSet{1} << hand[place];
  }
  return set;
}

}  // namespace

PlainReturn SubsetSumReturn(const std::vector<DealClass>& classes) {
  std::unordered_map<CardSet, std::int64_t> sums;
  // A 52-card deck has 2,893,164 sets of at most five cards, so the map need not rehash while it
  // fills.
  sums.reserve(3'000'000);
  Hand hand{};
  for (hand[0] = 0; hand[0] < kDeckSize; ++hand[0])
    for (hand[1] = hand[0] + 1; hand[1] < kDeckSize; ++hand[1])
      for (hand[2] = hand[1] + 1; hand[2] < kDeckSize; ++hand[2])
        for (hand[3] = hand[2] + 1; hand[3] < kDeckSize; ++hand[3])
          for (hand[4] = hand[3] + 1; hand[4] < kDeckSize; ++hand[4]) {
            const std::int64_t win = WinAtBetOne(hand);
            for (unsigned places = 0; places < 32; ++places) sums[SetOf(hand, places)] += win;
          }
  std::array<std::int64_t, kTableSlots + 1> draws{};  // by cards replaced
  std::int64_t multiple = 1;
  for (std::size_t replaced = 0; replaced <= kTableSlots; ++replaced) {
    draws[replaced] = 1;
    // Multiplying before dividing keeps each step whole: 47, then 47 * 46 / 2 = 1081, then 1081 *
    // 45 / 3 = 16215.
    for (std::size_t i = 0; i < replaced; ++i)
      draws[replaced] = draws[replaced] * (47 - i) / (i + 1);
    multiple = std::lcm(multiple, draws[replaced]);
  }
  std::int64_t won = 0;
  for (const DealClass& deal : classes) {
    std::array<std::int64_t, 32> totals{};
    for (unsigned held = 0; held < 32; ++held) {
      // The hands holding the hold, less those holding any card it lets go.
      for (unsigned set = held; set < 32; set = (set + 1) | held) {
        // Holding four cards, 48 hands contain them; subtracting the dealt hand itself leaves the
        // 47 real draws.
        const int sign = std::popcount(set ^ held) % 2 == 0 ? 1 : -1;
        totals[held] += sign * sums[SetOf(deal.cards, set)];
      }
    }
    std::int64_t best = 0;
    for (unsigned held = 0; held < 32; ++held) {
      const auto replaced = static_cast<std::size_t>(kTableSlots - std::popcount(held));
      // Totals over different numbers of draws can't be compared directly; this scales each to the
      // common multiple.
      best = std::max(best, totals[held] * (multiple / draws[replaced]));
    }
    won += best * deal.deals;
  }
  const std::int64_t bet = kDeals * multiple;
  const std::int64_t common = std::gcd(won, bet);
  return {won / common, bet / common};
}

}  // namespace vortane
