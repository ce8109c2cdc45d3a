#pragma once

#include <functional>
#include <string>

#include "core/best_play.h"
#include "core/dealt_hold.h"
#include "core/game_events.h"

namespace vortane {

// A, the advice: before the draw the best hold of the hand dealt and the two next best, each with
// its exact expected win at the bet; after it, the hold the player made against the best one and
// what it cost in expectation. It never holds a card itself. A asked again says the same words
// again rather than step on to other holds: a player whose screen reader cut the advice short
// hears it whole, and the best hold always comes first.
class HoldAdvisor final : public GameListener {
 public:
  // answer takes the words each time A is asked, for whoever says and shows them.
  HoldAdvisor(const BestPlay& best_play, std::function<void(const std::string&)> answer)
      : best_play_(best_play), answer_(std::move(answer)) {}

  // The advice for the table as it stands.
  std::string Advice(const GameSession& table) const;

  void HandDealt(const Hand& cards, HandResult made) override;
  void HoldChanged(int slot, CardCode card, HoldMark held) override;
  void FactAsked(Fact fact, const GameSession& table) override;

 private:
  std::string BeforeTheDraw(const HoldRanking& ranking) const;
  std::string AfterTheDraw(const HoldRanking& ranking) const;
  std::string HoldWords(HoldMask held) const;
  std::string KeptCards(HoldMask held) const;

  const BestPlay& best_play_;
  std::function<void(const std::string&)> answer_;
  DealtHold round_;
};

}  // namespace vortane
