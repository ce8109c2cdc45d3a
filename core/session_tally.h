#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/best_play.h"
#include "core/dealt_hold.h"
#include "core/game_events.h"

namespace vortane {

// T, the rounds of this run so far: how many were played to the draw, the credits bet and won,
// the player's return against the return of best play on the same hands, how many holds were the
// best and what the others cost in expectation. It lasts as long as the program runs, across new
// games, and is never stored.
class SessionTally final : public GameListener {
 public:
  // answer takes the words each time T is asked, for whoever says and shows them.
  SessionTally(const BestPlay& best_play, std::function<void(const std::string&)> answer)
      : best_play_(best_play), answer_(std::move(answer)) {}

  // The tally of every round drawn so far.
  std::string Tally() const;

  void RoundSetUp(std::int16_t bet, std::int64_t credit) override;
  void BetChanged(std::int16_t bet, std::int64_t credit) override;
  void NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) override;
  void HandDealt(const Hand& cards, HandResult made) override;
  void HoldChanged(int slot, CardCode card, HoldMark held) override;
  void HandDrawn(const std::vector<CardCode>& drawn, HandResult made, std::int32_t win) override;
  void FactAsked(Fact fact, const GameSession& table) override;

 private:
  const BestPlay& best_play_;
  std::function<void(const std::string&)> answer_;
  // The start-up tells no event of the first round's bet: it is the bet a session begins with.
  std::int16_t bet_ = GameSession{}.BetAmount;
  DealtHold round_;
  std::int64_t rounds_ = 0;
  std::int64_t credits_bet_ = 0;
  std::int64_t credits_won_ = 0;
  // Expected wins, in kDrawsMultiple to the credit: of the best holds, and what the holds made lost
  // against them.
  std::int64_t best_expected_ = 0;
  std::int64_t cost_ = 0;
  std::int64_t best_holds_ = 0;
};

}  // namespace vortane
