#pragma once

#include <cstdint>
#include <string>

#include "core/best_play.h"
#include "core/card.h"
#include "core/session.h"

namespace vortane {

// How many draws there are when k of the five cards are replaced from the 47 not on the table.
constexpr std::int64_t DrawsReplacing(int k) {
  std::int64_t draws = 1;
  for (int i = 0; i < k; ++i) draws = draws * (kDeckSize - kTableSlots - i) / (i + 1);
  return draws;
}

// A number of draws that every hold's count of draws divides: expected wins of different holds,
// each total / draws, become whole numbers of this unit, so that they add and subtract exactly.
inline constexpr std::int64_t kDrawUnits = 3LL * 5 * 11 * 23 * 43 * 47;
static_assert(kDrawUnits % DrawsReplacing(0) == 0 && kDrawUnits % DrawsReplacing(1) == 0 &&
              kDrawUnits % DrawsReplacing(2) == 0 && kDrawUnits % DrawsReplacing(3) == 0 &&
              kDrawUnits % DrawsReplacing(4) == 0 && kDrawUnits % DrawsReplacing(5) == 0);

// A hold's expected win in credits times kDrawUnits, exactly.
std::int64_t InDrawUnits(const HoldValue& value);

// numerator / denominator (denominator > 0) to two decimals, the last rounded half away from
// zero, as the advice says and shows credits: "23.41", "-0.50", "0.00".
std::string Hundredths(std::int64_t numerator, std::int64_t denominator);

}  // namespace vortane
