#include "core/expected_credits.h"

#include <algorithm>
#include <stdexcept>

namespace vortane {

std::int64_t InDrawUnits(const HoldValue& value) {
  if (value.draws <= 0 || kDrawsMultiple % value.draws != 0) {
    throw std::invalid_argument("no draw of the 47 cards makes " + std::to_string(value.draws));
  }
  return value.total * (kDrawsMultiple / value.draws);
}

const HoldValue& ValueOf(const HoldRanking& ranking, HoldMask held) {
  return *std::ranges::find(ranking, held, &HoldValue::held);
}

// Whole hundredths by quotient and remainder, so that only the remainder is multiplied and the
// sums of a long run of rounds cannot overflow.
std::string Hundredths(std::int64_t numerator, std::int64_t denominator) {
  const bool negative = numerator < 0;
  const std::int64_t size = negative ? -numerator : numerator;
  const std::int64_t whole = size / denominator;
  const std::int64_t rest = size % denominator * 100;
  std::int64_t hundredths = whole * 100 + rest / denominator;
  if (rest % denominator * 2 >= denominator) ++hundredths;
  const std::int64_t cents = hundredths % 100;
  std::string text = negative && hundredths != 0 ? "-" : "";
  text += std::to_string(hundredths / 100);
  text += cents < 10 ? ".0" : ".";
  text += std::to_string(cents);
  return text;
}

}  // namespace vortane
