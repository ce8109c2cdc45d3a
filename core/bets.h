#pragma once

#include <cstdint>

#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// The money side of the table: balance, bet and the paytable amounts that follow the bet.
class Bets {
 public:
  Bets(GameSession& session, TableView& view) : session_(session), view_(view) {}

  // The amount of a paytable row at the current bet, derived afresh, never read from the screen.
  std::int32_t PayAmount(int row) const;
  void RefreshPaytable();

  void BetUp();
  void BetDown();
  void NewGame();

 private:
  GameSession& session_;
  TableView& view_;
};

}  // namespace vortane
