#pragma once

#include <cstdint>
#include <vector>

#include "core/bets.h"
#include "core/cards.h"
#include "core/evaluator.h"
#include "core/game_events.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Drives the table from one round to the next: deal, hold, draw, settle, count up, set up.
class RoundController {
 public:
  RoundController(GameSession& session, TableView& view, Cards& cards, Evaluator& evaluator,
                  Bets& bets, GameEvents& events)
      : session_(session),
        view_(view),
        cards_(cards),
        evaluator_(evaluator),
        bets_(bets),
        events_(events) {}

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
  // What the final hand wins at the bet; 0 when it pays nothing.
  std::int32_t Win() const;
  std::vector<CardCode> DrawnCards() const;

  GameSession& session_;
  TableView& view_;
  Cards& cards_;
  Evaluator& evaluator_;
  Bets& bets_;
  GameEvents& events_;
  CountUp count_up_ = CountUp::Stopped;
  // The win that the running count-up is paying, told when it is all in the balance.
  std::int32_t counted_win_ = 0;
};

}  // namespace vortane
