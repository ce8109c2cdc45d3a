#pragma once

#include "core/bets.h"
#include "core/cards.h"
#include "core/evaluator.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Drives the table from one round to the next: deal, hold, draw, settle, count up, set up.
class RoundController {
 public:
  RoundController(GameSession& session, TableView& view, Cards& cards, Evaluator& evaluator,
                  Bets& bets)
      : session_(session), view_(view), cards_(cards), evaluator_(evaluator), bets_(bets) {}

  void DRAW_Click();
  void pcard_MouseDown(int index);
  void Timer1_Timer();

  void SettleRound();
  void StartRound();

  CountUp count_up() const { return count_up_; }

 private:
  void Deal();
  void Draw();
  void Settle();
  void RunTimer1(CountUp count_up);

  GameSession& session_;
  TableView& view_;
  Cards& cards_;
  Evaluator& evaluator_;
  Bets& bets_;
  CountUp count_up_ = CountUp::Stopped;
};

}  // namespace vortane
