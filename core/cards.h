#pragma once

#include "core/random.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Puts cards on the table. There is no deck: every pick is a fresh draw from all 52 codes, and a
// draw that matches a card the round has already shown is thrown away and drawn again.
class Cards {
 public:
  Cards(GameSession& session, TableView& view, RandomSource& random, Clock& clock)
      : session_(session), view_(view), random_(random), clock_(clock) {}

  void PickCard();
  void DealHand();
  void DrawCards();
  void ShowCardBacks();

 private:
  bool IsOnTable(CardCode code) const;
  // Clears every hold, hiding the marker of each one it clears.
  void ReleaseHolds();

  GameSession& session_;
  TableView& view_;
  RandomSource& random_;
  Clock& clock_;
};

}  // namespace vortane
