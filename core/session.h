#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/card.h"

namespace vortane {

// The class of the five cards on the table; row r of the paytable belongs to result r + 1.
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

enum class RoundPhase : std::int16_t { PhaseBetting = 0, PhaseHolding = 1, PhaseCollecting = 2 };

enum class BannerScheme : std::int8_t { BannerBlank, BannerDealt, BannerWin };

inline constexpr int kPaytableRows = 9;
inline constexpr int kHandSlots = 10;
inline constexpr int kTableSlots = 5;

// The paytable row of a result, and the result of a row. NoHand has no row.
constexpr int RowOf(HandResult result) { return static_cast<int>(result) - 1; }
constexpr bool Pays(HandResult result) {
  return result >= HandResult::RoyalFlush && result <= HandResult::TwoPair;
}

inline constexpr std::array<std::string_view, kPaytableRows> kHandNames = {
    "ロイヤルストレートフラシュ",
    "ストレートフラシュ",
    "フォアカーズ",
    "フルハウス",
    "フラシュ",
    "ストレート",
    "スリーカーズ",
    "ツーペア",
    "ワンペア"};

// The same hands as a screen reader says them, in English, row by row.
inline constexpr std::array<std::string_view, kPaytableRows> kSpokenHandNames = {
    "royal flush", "straight flush",  "four of a kind", "full house", "flush",
    "straight",    "three of a kind", "two pair",       "one pair"};

inline constexpr std::array<std::int32_t, kPaytableRows> kPayMultipliers = {5000, 1000, 400, 70, 50,
                                                                            25,   5,    2,   0};

inline constexpr std::int64_t kStartingBalance = 49;  // 50 credits less the first base bet.
inline constexpr std::int16_t kMaxBet = 10;

// The one record of game state. Field names, order and widths follow the game's own terms;
// amounts are 32-bit because the royal flush at bet 10 pays 50000.
struct GameSession {
  std::int64_t CreditBalance = 0;
  std::int16_t BetAmount = 1;
  std::array<std::int32_t, kPaytableRows> PayMultiplier{};
  std::array<std::string, kPaytableRows> HandName{};
  std::array<CardCode, kHandSlots> HandSlot{};
  std::array<std::int16_t, kTableSlots> HoldFlag{};
  vortane::RoundPhase RoundPhase = vortane::RoundPhase::PhaseBetting;
  std::int16_t PickScanLimit = 0;
  CardCode PickedCard = 0;
  vortane::HandResult HandResult = vortane::HandResult::NoHand;
  std::int32_t PayoutPending = 0;
  std::int16_t SoundOff = 0;
  std::int16_t CountUpOff = 0;
  std::int16_t IdleFrame = 0;
};

}  // namespace vortane
