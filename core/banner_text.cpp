#include "core/banner_text.h"

namespace vortane {
namespace {

// What stands between the hand's name and the amount on the banner of a win.
constexpr char kWinSeparator[] = "    win = ";

}  // namespace

std::string WinBannerText(std::string_view hand_name, std::int32_t amount) {
  std::string text(hand_name);
  text += kWinSeparator;
  text += std::to_string(amount);
  return text;
}

std::string SpokenDealtBanner(HandResult made) {
  const std::optional<int> row = RowOf(made);
  return row ? std::string(RowFor(*row).spoken_name) : std::string();
}

std::string SpokenDrawnBanner(HandResult made, std::int32_t win) {
  if (!Pays(made)) return {};
  return SpokenDealtBanner(made) + ", win " + std::to_string(win);
}

}  // namespace vortane
