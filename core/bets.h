#pragma once

#include <cstdint>

#include "core/game_events.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// The money side of the table: balance, bet and the paytable amounts that follow the bet.
class Bets {
 public:
  Bets(GameSession& session, TableView& view, GameEvents& events)
      : session_(session), view_(view), events_(events) {}

  // The amount of a paytable row at the current bet, derived afresh, never read from the screen.
  std::int32_t PayAmount(int row) const;
  void RefreshPaytable();

  void BetUp();
  void BetDown();
  // While a count-up runs, DRAW and BET UP stay disabled: its last tick sets up the next round,
  // which would sweep away a hand dealt before it.
  void NewGame(CountUp count_up);

 private:
  GameSession& session_;
  TableView& view_;
  GameEvents& events_;
};

}  // namespace vortane
