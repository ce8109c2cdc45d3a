#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vortane {

// What stands between the hand's name and the amount on the banner of a win.
inline constexpr std::string_view kWinSeparator = "    win = ";

// The banner of a win: the hand's name, then the amount it pays.
std::string WinBannerText(std::string_view hand_name, std::int32_t amount);

// A banner as a screen reader says it, in English: "one pair" after a deal, "two pair, win 20"
// after a draw. Empty for the blank banner and for any text that the game never shows there.
std::string SpokenBanner(std::string_view banner);

}  // namespace vortane
