#pragma once

#include <cstdint>
#include <string>

#include "core/best_play.h"

namespace vortane {

// A hold's expected win in credits times kDrawsMultiple, exactly: expected wins of different
// holds then add and subtract as whole numbers.
std::int64_t InDrawUnits(const HoldValue& value);

// The worth of one hold among the 32.
const HoldValue& ValueOf(const HoldRanking& ranking, HoldMask held);

// numerator / denominator (denominator > 0) to two decimals, the last rounded half away from
// zero, as the advice says and shows credits: "23.41", "-0.50", "0.00".
std::string Hundredths(std::int64_t numerator, std::int64_t denominator);

}  // namespace vortane
