#pragma once

#include <array>
#include <set>
#include <string>

#include "core/card.h"
#include "core/session.h"

namespace vortane::testing {

// What a table shows of the controls that the rules speak of, whatever kind of table it is.
struct ShownControls {
  bool draw_enabled = false;
  bool betup_enabled = false;
  bool count_up_running = false;
  std::array<bool, kTableSlots> hold_shown{};
};

// Whether every card on the table is a card of the deck and none shows twice.
inline bool CardsDistinct(const GameSession& s) {
  std::set<CardCode> seen;
  for (CardCode code : s.HandSlot) {
    if (code == EmptySlot) continue;
    if (code < 0 || code >= kDeckSize || !seen.insert(code).second) return false;
  }
  return true;
}

// The rules of the money and the cards that hold after any event at any table; gives the rule
// broken, or an empty text. Before the first deal (`dealt` false) the places hold no cards yet.
inline std::string BrokenRule(const GameSession& s, const ShownControls& shown, bool dealt) {
  if (s.CreditBalance < 0) return "negative balance";
  if (s.BetAmount < 0 || s.BetAmount > kMaxBet) return "bet outside 0..10";
  const bool locked =
      !shown.draw_enabled && !shown.betup_enabled && s.RoundPhase == RoundPhase::PhaseBetting;
  if (s.BetAmount == 0 && !locked) return "bet 0 on an open table";
  if (dealt && !CardsDistinct(s)) return "a card shows twice in the round";
  if (shown.count_up_running && (shown.draw_enabled || shown.betup_enabled)) {
    return "the table is open under a running count-up";
  }
  for (int slot = 0; slot < kTableSlots; ++slot) {
    if (shown.hold_shown[slot] && s.HoldFlag[slot] == 0) return "HOLD shows on a card not held";
  }
  return {};
}

}  // namespace vortane::testing
