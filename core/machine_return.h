#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/best_play.h"
#include "core/session.h"

namespace vortane {

inline constexpr std::int64_t kDeals = 2598960;  // C(52, 5)

// The deals alike but for the names of the suits, one hand standing for each class with the
// number of deals in it.
struct DealClass {
  Hand cards;
  std::int32_t deals;
};
std::vector<DealClass> DealClasses();

// What the machine returns when every deal is played by the first hold of its ranking, at bet 1
// (any bet returns the same share, every win being its multiplier times the bet).
struct MachineReturn {
  // Credits won per credit bet, exactly: won / bet, in lowest terms.
  std::int64_t won = 0;
  std::int64_t bet = 1;
  // The share of the deals ending in each class of hand, by HandResult: final_hands / out_of.
  FinalHands final_hands{};
  std::int64_t out_of = 1;
};
MachineReturn MachineReturnOf(const BestPlay& best_play, const std::vector<DealClass>& classes);

// part / whole as a percentage rounded to `decimals`, "99.1234".
std::string Percent(std::int64_t part, std::int64_t whole, int decimals);

}  // namespace vortane
