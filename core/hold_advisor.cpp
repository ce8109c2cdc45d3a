#include "core/hold_advisor.h"

#include "core/card_names.h"
#include "core/expected_credits.h"
#include "core/table_announcer.h"

namespace vortane {
namespace {

constexpr char kNothingDealt[] = "no hand to advise on until DRAW deals";
// How many holds the advice names before the draw: the best and the two next best.
constexpr std::size_t kHoldsAdvised = 3;

std::string Expected(const HoldValue& value) { return Hundredths(value.total, value.draws); }

}  // namespace

std::string HoldAdvisor::Advice(const GameSession& table) const {
  if (Locked(table)) return kLockedTableWords;
  switch (table.RoundPhase) {
    case RoundPhase::PhaseBetting:
      return kNothingDealt;
    case RoundPhase::PhaseHolding:
      return BeforeTheDraw(best_play_.Rank(round_.cards(), table.BetAmount));
    case RoundPhase::PhaseCollecting:
      return AfterTheDraw(best_play_.Rank(round_.cards(), table.BetAmount));
  }
  return kNothingDealt;
}

void HoldAdvisor::HandDealt(const Hand& cards, HandResult /*made*/) { round_.Dealt(cards); }

void HoldAdvisor::HoldChanged(int slot, CardCode /*card*/, HoldMark held) {
  round_.Changed(slot, held);
}

void HoldAdvisor::FactAsked(Fact fact, const GameSession& table) {
  if (fact == Fact::BestHold && answer_) answer_(Advice(table));
}

// "best: hold ace of clubs, king of clubs, expected 23.41 credits; next: hold ace of clubs,
// expected 22.90; next: ...".
std::string HoldAdvisor::BeforeTheDraw(const HoldRanking& ranking) const {
  std::string advice;
  for (std::size_t place = 0; place < kHoldsAdvised; ++place) {
    const HoldValue& value = ranking[place];
    advice += place == 0 ? "best: " : "; next: ";
    advice += HoldWords(value.held) + ", expected " + Expected(value);
    if (place == 0) advice += " credits";
  }
  return advice;
}

// The hold made against the best, both at the bet; a hold as good as the best is the best.
std::string HoldAdvisor::AfterTheDraw(const HoldRanking& ranking) const {
  const HoldValue& made = ValueOf(ranking, round_.held());
  const HoldValue& best = ranking.front();
  std::string advice = "you held ";
  advice += made.held == 0 ? "nothing" : KeptCards(made.held);
  advice += ", expected " + Expected(made);
  const std::int64_t cost = InDrawUnits(best) - InDrawUnits(made);
  if (cost == 0) return advice + "; that was the best hold";
  return advice + "; best was " + HoldWords(best.held) + ", expected " + Expected(best) +
         "; that hold cost " + Hundredths(cost, kDrawsMultiple) + " credits";
}

// The cards a hold keeps, left to right, named as the hand is named.
std::string HoldAdvisor::KeptCards(HoldMask held) const { return CardList(round_.Kept(held)); }

// A hold of none draws anew.
std::string HoldAdvisor::HoldWords(HoldMask held) const {
  return held == 0 ? "draw five new cards" : "hold " + KeptCards(held);
}

}  // namespace vortane
