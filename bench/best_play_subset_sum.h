#pragma once

#include <cstdint>
#include <vector>

#include "core/machine_return.h"

namespace vortane {

// The machine's return found the straightforward way, to measure the tables against and to
// check them: every hand of the deck classified once, its win added to each of its 32 subsets
// in a hash table, and every deal's holds worked out from those sums. Return won / bet, at bet
// 1, in lowest terms.
struct PlainReturn {
  std::int64_t won;
  std::int64_t bet;
};
PlainReturn SubsetSumReturn(const std::vector<DealClass>& classes);

}  // namespace vortane
