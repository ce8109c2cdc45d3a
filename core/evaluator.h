#pragma once

#include "core/bets.h"
#include "core/card.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// The poker class of five different cards; the ace counts low and high, no run wraps past the
// king.
HandResult Classify(const Hand& hand);

// Classifies the cards on the table and announces the outcome on the banner.
class Evaluator {
 public:
  Evaluator(GameSession& session, TableView& view, const Bets& bets)
      : session_(session), view_(view), bets_(bets) {}

  void EvaluateHand();

 private:
  void ShowOutcome();

  GameSession& session_;
  TableView& view_;
  const Bets& bets_;
};

}  // namespace vortane
