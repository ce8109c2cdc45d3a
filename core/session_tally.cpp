#include "core/session_tally.h"

#include "core/card_names.h"
#include "core/expected_credits.h"

namespace vortane {
void SessionTally::RoundSetUp(std::int16_t bet, std::int64_t /*credit*/) { bet_ = bet; }

void SessionTally::BetChanged(std::int16_t bet, std::int64_t /*credit*/) { bet_ = bet; }

void SessionTally::NewGame(std::int16_t bet, std::int64_t /*credit*/, CountUp /*count_up*/) {
  bet_ = bet;
}

void SessionTally::HandDealt(const Hand& cards, HandResult /*made*/) { round_.Dealt(cards); }

void SessionTally::HoldChanged(int slot, CardCode /*card*/, HoldMark held) {
  round_.Changed(slot, held);
}

// Best play is asked once the hold is made: the draw it brought does not change the hold's worth.
void SessionTally::HandDrawn(const std::vector<CardCode>& /*drawn*/, HandResult /*made*/,
                             std::int32_t win) {
  ++rounds_;
  credits_bet_ += bet_;
  credits_won_ += win;
  const HoldRanking ranking = best_play_.Rank(round_.cards(), bet_);
  const std::int64_t best = InDrawUnits(ranking.front());
  const std::int64_t made = InDrawUnits(ValueOf(ranking, round_.held()));
  best_expected_ += best;
  cost_ += best - made;
  if (made == best) ++best_holds_;
}

void SessionTally::FactAsked(Fact fact, const GameSession& /*table*/) {
  if (fact == Fact::SessionSoFar && answer_) answer_(Tally());
}

// "3 rounds played, 5 credits bet, 2 won; your return 40.00 percent, best play 61.23 percent on
// the same hands; 2 of 3 holds were the best, the others cost 1.23 credits in expectation".
std::string SessionTally::Tally() const {
  if (rounds_ == 0) return "no round played yet";
  return Count(rounds_, "round", "rounds") + " played, " +
         Count(credits_bet_, "credit", "credits") + " bet, " + std::to_string(credits_won_) +
         " won; your return " + Hundredths(credits_won_ * 100, credits_bet_) +
         " percent, best play " + Hundredths(best_expected_ * 100, kDrawsMultiple * credits_bet_) +
         " percent on the same hands; " + std::to_string(best_holds_) + " of " +
         std::to_string(rounds_) + " holds were the best, the others cost " +
         Hundredths(cost_, kDrawsMultiple) + " credits in expectation";
}

}  // namespace vortane
