#include "core/machine_return.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <numeric>

namespace vortane {
namespace {

constexpr unsigned kAllRanks = (1u << kRanksPerSuit) - 1;

// The suits' rank sets of a class, in canonical order: by the number of cards, then by the set,
// largest first; the deals of the class are the ways to give those sets to the four suits.
std::int32_t DealsOf(const std::array<unsigned, kSuitCount>& sets) {
  std::int32_t deals = 24;  // 4!
  int run = 1;
  for (std::size_t s = 1; s < kSuitCount; ++s) {
    run = sets[s] == sets[s - 1] ? run + 1 : 1;
    deals /= run;
  }
  return deals;
}

// The rank sets of each size, largest first.
std::array<std::vector<unsigned>, kTableSlots + 1> SetsBySize() {
  std::array<std::vector<unsigned>, kTableSlots + 1> by_size;
  for (unsigned set = kAllRanks; set > 0; --set) {
    const auto size = static_cast<std::size_t>(std::popcount(set));
    if (size <= kTableSlots) by_size[size].push_back(set);
  }
  return by_size;
}

}  // namespace

std::vector<DealClass> DealClasses() {
  std::vector<DealClass> classes;
  std::array<unsigned, kSuitCount> sets{};
  auto add = [&] {
    DealClass deal{{}, DealsOf(sets)};
    std::size_t place = 0;
    for (std::size_t s = 0; s < kSuitCount; ++s) {
      for (int rank = 0; rank < kRanksPerSuit; ++rank) {
        if ((sets[s] >> rank) & 1) {
          deal.cards[place++] = CodeOf(static_cast<Suit>(s), static_cast<Rank>(rank));
        }
      }
    }
    classes.push_back(deal);
  };
  // Suit by suit, each set no larger than the one before it in canonical order.
  const auto by_size = SetsBySize();
  auto walk = [&](auto& self, std::size_t s, int left) -> void {
    if (left == 0) {
      for (std::size_t rest = s; rest < kSuitCount; ++rest) sets[rest] = 0;
      add();
      return;
    }
    if (s == kSuitCount) return;
    const int largest = s == 0 ? left : std::min(left, std::popcount(sets[s - 1]));
    for (int size = largest; size >= 1; --size) {
      for (unsigned set : by_size[static_cast<std::size_t>(size)]) {
        if (s > 0 && size == std::popcount(sets[s - 1]) && set > sets[s - 1]) continue;
        sets[s] = set;
        self(self, s + 1, left - size);
      }
    }
  };
  walk(walk, 0, kTableSlots);
  return classes;
}

MachineReturn MachineReturnOf(const BestPlay& best_play, const std::vector<DealClass>& classes) {
  MachineReturn machine;
  std::int64_t won = 0;
  for (const DealClass& deal : classes) {
    const HoldValue best = best_play.Rank(deal.cards, 1)[0];
    const std::int64_t weight = deal.deals * (kDrawsMultiple / best.draws);
    won += best.total * weight;
    const FinalHands outcomes = best_play.Outcomes(deal.cards, best.held);
    for (std::size_t result = 0; result < outcomes.size(); ++result) {
      machine.final_hands[result] += outcomes[result] * weight;
    }
  }
  machine.out_of = kDeals * kDrawsMultiple;
  const std::int64_t common = std::gcd(won, machine.out_of);
  machine.won = won / common;
  machine.bet = machine.out_of / common;
  return machine;
}

std::string Percent(std::int64_t part, std::int64_t whole, int decimals) {
  __extension__ using Wide = __int128;  // part times the scale passes 64 bits
  Wide scale = 100;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const Wide rounded = (Wide{part} * scale * 2 + whole) / (Wide{whole} * 2);
  std::string text = std::to_string(static_cast<std::int64_t>(rounded));
  const auto decimal_places = static_cast<std::size_t>(decimals);
  if (text.size() <= decimal_places) text.insert(0, decimal_places + 1 - text.size(), '0');
  if (decimals > 0) text.insert(text.size() - decimal_places, 1, '.');
  return text;
}

}  // namespace vortane
