#pragma once

#include <array>
#include <string_view>

#include "core/paytable.h"

namespace vortane::testing {

// What the banner says of each hand at bet 1, letter for letter, paytable row by row: the
// full-width name after the deal, and after the draw the name, "    win = " and the amount. One
// pair pays nothing, so its drawn banner is blank. A row written here for no row of the paytable
// fails to compile; a row of the paytable not written here is empty, which its own tests catch.
struct BannerText {
  std::string_view dealt;
  std::string_view drawn;
};

inline constexpr std::array<BannerText, kPaytableRows> kBannerTexts = {{
    {"ロイヤルストレートフラシュ", "ロイヤルストレートフラシュ    win = 5000"},
    {"ストレートフラシュ", "ストレートフラシュ    win = 1000"},
    {"フォアカーズ", "フォアカーズ    win = 400"},
    {"フルハウス", "フルハウス    win = 70"},
    {"フラシュ", "フラシュ    win = 50"},
    {"ストレート", "ストレート    win = 25"},
    {"スリーカーズ", "スリーカーズ    win = 5"},
    {"ツーペア", "ツーペア    win = 2"},
    {"ワンペア", ""},
}};

}  // namespace vortane::testing
