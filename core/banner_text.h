#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/paytable.h"

namespace vortane {

// The banner of a win: the hand's name, then the amount it pays.
std::string WinBannerText(std::string_view hand_name, std::int32_t amount);

// The banner after the deal as a screen reader says it, in English: the name of the made hand,
// as "one pair"; empty for no hand, whose banner is blank.
std::string SpokenDealtBanner(HandResult made);
// The banner after the draw as a screen reader says it: the hand and what it won, as "two pair,
// win 20"; empty for a hand that pays nothing, whose banner is blank.
std::string SpokenDrawnBanner(HandResult made, std::int32_t win);

}  // namespace vortane
