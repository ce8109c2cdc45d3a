/*
 * Moves credits between balance and bet one at a time, so their sum holds until a new game resets
 * both. A change goes to the session first, then to the view and the paytable, and last to the
 * listeners, who therefore hear of finished state.
 */
#include "core/bets.h"

namespace vortane {

// The product is formed in 32 bits: a royal flush at bet 10 pays 50000, beyond a signed 16-bit
// value.
std::int32_t Bets::PayAmount(int row) const {
  return session_.PayMultiplier[row] * std::int32_t{session_.BetAmount};
}

void Bets::RefreshPaytable() {
  for (int row = 0; row < kPaytableRows; ++row) view_.ShowPayAmount(row, PayAmount(row));
}

void Bets::BetUp() {
  if (session_.BetAmount >= kMaxBet) return;
  if (session_.CreditBalance >= 1) {
    --session_.CreditBalance;
    view_.ShowCredit(session_.CreditBalance);
    ++session_.BetAmount;
    view_.ShowBet(session_.BetAmount);
    RefreshPaytable();
    events_.Tell(&GameListener::BetChanged, session_.BetAmount, session_.CreditBalance);
  }
  // Also reached when the balance is empty and nothing was raised.
  view_.EnableButton(Button::BETDOWN, SwitchOf(session_.BetAmount != 1));
}

void Bets::BetDown() {
  if (session_.BetAmount > 1) {
    ++session_.CreditBalance;
    view_.ShowCredit(session_.CreditBalance);
    --session_.BetAmount;
    view_.ShowBet(session_.BetAmount);
    RefreshPaytable();
    events_.Tell(&GameListener::BetChanged, session_.BetAmount, session_.CreditBalance);
  }
  if (session_.BetAmount == 1) view_.EnableButton(Button::BETDOWN, Switch::Off);
}

void Bets::NewGame(CountUp count_up) {
  session_.CreditBalance = kStartingBalance;
  view_.ShowCredit(session_.CreditBalance);
  session_.BetAmount = 1;
  view_.ShowBet(session_.BetAmount);
  if (count_up == CountUp::Stopped) {
    view_.EnableButton(Button::DRAW, Switch::On);
    view_.EnableButton(Button::betup, Switch::On);
  }
  view_.EnableButton(Button::BETDOWN, Switch::Off);
  session_.RoundPhase = RoundPhase::PhaseBetting;
  // Must follow the reset of the bet, which the amounts are multiplied by.
  RefreshPaytable();
  events_.Tell(&GameListener::NewGame, session_.BetAmount, session_.CreditBalance, count_up);
}

}  // namespace vortane
