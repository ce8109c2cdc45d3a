#pragma once

#include "core/best_play.h"

namespace vortane::testing {

// Best play, built once for every test of a program, as the program builds it once.
inline const BestPlay& SharedBestPlay() {
  static const BestPlay best_play;
  return best_play;
}

// The best of the 32 holds, found afresh by comparing every expected win with every other, so
// that a test does not take the ranking's order on trust. Among equals, the first in the ranking.
inline HoldValue BestOf(const HoldRanking& ranking) {
  HoldValue best = ranking.front();
  for (const HoldValue& value : ranking) {
    if (value.total * best.draws > best.total * value.draws) best = value;
  }
  return best;
}

}  // namespace vortane::testing
