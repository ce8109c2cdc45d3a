#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/paytable.h"

namespace vortane::testing {

// The headless table's calls that show the paytable at a bet, row by row from the top, as the
// game's one paytable gives the amounts.
inline std::vector<std::string> PaytableShownAt(std::int16_t bet) {
  std::vector<std::string> calls;
  for (int row = 0; row < kPaytableRows; ++row) {
    calls.push_back("ShowPayAmount(" + std::to_string(row) + "," +
                    std::to_string(RowFor(row).multiplier * bet) + ")");
  }
  return calls;
}

// The paytable as a screen reader tells it at a bet: every row's name and amount, from the top.
inline std::string PaytableSpokenAt(std::int16_t bet) {
  std::string said = "paytable at bet " + std::to_string(bet) + ": ";
  for (int row = 0; row < kPaytableRows; ++row) {
    said += std::string(row == 0 ? "" : ", ") + std::string(RowFor(row).spoken_name) + " " +
            std::to_string(RowFor(row).multiplier * bet);
  }
  return said;
}

// The calls before, the paytable's, and the calls after, as one log.
inline std::vector<std::string> AroundPaytable(std::vector<std::string> before, std::int16_t bet,
                                               const std::vector<std::string>& after) {
  const std::vector<std::string> paytable = PaytableShownAt(bet);
  before.insert(before.end(), paytable.begin(), paytable.end());
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

}  // namespace vortane::testing
