#include "core/banner_text.h"

#include <algorithm>

#include "core/session.h"

namespace vortane {
namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What follows a hand's name on the banner as spoken: nothing after the deal, the win after the
// draw. Says false for a tail the game never shows.
bool SpokenTail(std::string_view tail, std::string& spoken) {
  if (tail.empty()) return true;
  if (!tail.starts_with(kWinSeparator)) return false;
  const std::string_view amount = tail.substr(kWinSeparator.size());
  if (!AllDigits(amount)) return false;
  spoken += ", win ";
  spoken += amount;
  return true;
}

}  // namespace

std::string WinBannerText(std::string_view hand_name, std::int32_t amount) {
  std::string text(hand_name);
  text += kWinSeparator;
  text += std::to_string(amount);
  return text;
}

std::string SpokenBanner(std::string_view banner) {
  for (int row = 0; row < kPaytableRows; ++row) {
    const std::string_view name = kHandNames[static_cast<std::size_t>(row)];
    if (!banner.starts_with(name)) continue;
    std::string spoken(kSpokenHandNames[static_cast<std::size_t>(row)]);
    // "ストレート" begins "ストレートフラシュ" too; only a whole name with a known tail counts.
    if (SpokenTail(banner.substr(name.size()), spoken)) return spoken;
  }
  return {};
}

}  // namespace vortane
