#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/card.h"
#include "core/paytable.h"

namespace vortane {

enum class RoundPhase : std::int16_t { PhaseBetting = 0, PhaseHolding = 1, PhaseCollecting = 2 };

enum class BannerScheme : std::int8_t { BannerBlank, BannerDealt, BannerWin };
inline constexpr int kBannerSchemeCount = 3;

inline constexpr int kHandSlots = 10;
inline constexpr int kTableSlots = 5;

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

// A locked table has no bet: the balance could not pay the base bet of the next round.
constexpr bool Locked(const GameSession& session) { return session.BetAmount == 0; }

// The five cards on the table, place by place.
using Hand = std::array<CardCode, kTableSlots>;

constexpr Hand HandOnTable(const GameSession& session) {
  return {session.HandSlot[0], session.HandSlot[1], session.HandSlot[2], session.HandSlot[3],
          session.HandSlot[4]};
}

// The hand names and their multipliers as the start-up fills them in, row by row of the paytable.
inline void FillPaytable(GameSession& session) {
  for (int row = 0; row < kPaytableRows; ++row) {
    session.HandName[static_cast<std::size_t>(row)] = RowFor(row).banner_name;
    session.PayMultiplier[static_cast<std::size_t>(row)] = RowFor(row).multiplier;
  }
}

}  // namespace vortane
