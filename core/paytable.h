#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vortane {

// The class of the five cards on the table.
enum class HandResult : std::int16_t {
  NoHand = 0,
  RoyalFlush = 1,
  StraightFlush = 2,
  FourOfAKind = 3,
  FullHouse = 4,
  Flush = 5,
  Straight = 6,
  ThreeOfAKind = 7,
  TwoPair = 8,
  OnePair = 9
};

// Whether a made hand wins its multiplier times the bet.
enum class Payout : std::uint8_t { Nothing, Multiplier };

// One row of the paytable, everything the game knows of a made hand: the full-width name on the
// banner, the half-width name on the table, the English name a screen reader says, what it pays.
struct PaytableRow {
  HandResult hand;
  std::string_view banner_name;
  std::string_view table_name;
  std::string_view spoken_name;
  std::int32_t multiplier;
  Payout payout;
};

// The paytable, best hand first, as the table shows it from top to bottom. NoHand has no row.
inline constexpr std::array<PaytableRow, 9> kPaytable = {{
    {HandResult::RoyalFlush, "ロイヤルストレートフラシュ", "ﾛｲﾔﾙｽﾄﾚｰﾄﾌﾗｼｭ", "royal flush", 5000,
     Payout::Multiplier},
    {HandResult::StraightFlush, "ストレートフラシュ", "ｽﾄﾚｰﾄﾌﾗｼｭ", "straight flush", 1000,
     Payout::Multiplier},
    {HandResult::FourOfAKind, "フォアカーズ", "ﾌｫｱｶｰｽﾞ", "four of a kind", 400, Payout::Multiplier},
    {HandResult::FullHouse, "フルハウス", "ﾌﾙﾊｳｽ", "full house", 70, Payout::Multiplier},
    {HandResult::Flush, "フラシュ", "ﾌﾗｼｭ", "flush", 50, Payout::Multiplier},
    {HandResult::Straight, "ストレート", "ｽﾄﾚｰﾄ", "straight", 25, Payout::Multiplier},
    {HandResult::ThreeOfAKind, "スリーカーズ", "ｽﾘｰｶｰｽﾞ", "three of a kind", 5, Payout::Multiplier},
    {HandResult::TwoPair, "ツーペア", "ﾂｰﾍﾟｱ", "two pair", 2, Payout::Multiplier},
    {HandResult::OnePair, "ワンペア", "ﾜﾝﾍﾟｱ", "one pair", 0, Payout::Nothing},
}};

inline constexpr int kPaytableRows = static_cast<int>(kPaytable.size());

// The paytable row of a made hand; none for NoHand.
constexpr std::optional<int> RowOf(HandResult result) {
  for (int row = 0; row < kPaytableRows; ++row) {
    if (kPaytable[static_cast<std::size_t>(row)].hand == result) return row;
  }
  return std::nullopt;
}

constexpr const PaytableRow& RowFor(int row) { return kPaytable[static_cast<std::size_t>(row)]; }

constexpr bool Pays(HandResult result) {
  const std::optional<int> row = RowOf(result);
  return row && RowFor(*row).payout == Payout::Multiplier;
}

// Every hand but NoHand has exactly one row, and the rows keep the order of the results, as the
// session's HandName and PayMultiplier do: row r belongs to result r + 1.
constexpr bool EveryHandHasItsRow() {
  if (RowOf(HandResult::NoHand)) return false;
  for (int row = 0; row < kPaytableRows; ++row) {
    if (static_cast<int>(RowFor(row).hand) != row + 1) return false;
  }
  return true;
}
static_assert(EveryHandHasItsRow());

}  // namespace vortane
