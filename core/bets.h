#pragma once

#include <cstdint>

#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Whether Timer1 is counting a win into the balance.
enum class CountUp : std::uint8_t { Stopped, Running };

// The money side of the table: balance, bet and the paytable amounts that follow the bet.
class Bets {
 public:
  Bets(GameSession& session, TableView& view) : session_(session), view_(view) {}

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
};

}  // namespace vortane
