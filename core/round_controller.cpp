/*
 * Steps a round through betting, holding and collecting, with RoundPhase choosing what a press of
 * DRAW does. The first press deals and judges, the second draws and judges again, the third
 * settles. Settling reaches StartRound either directly or through the ticks of Timer1, and
 * StartRound puts the phase back to betting. Listeners are told of a deal, a draw or a hold once
 * the session holds its result.
 */
#include "core/round_controller.h"

namespace vortane {

void RoundController::DRAW_Click() {
  switch (session_.RoundPhase) {
    case RoundPhase::PhaseBetting:
      Deal();
      break;
    case RoundPhase::PhaseHolding:
      Draw();
      break;
    case RoundPhase::PhaseCollecting:
      Settle();
      break;
  }
}

void RoundController::Deal() {
  view_.RunTimer(Timer::tvv, Switch::Off);
  view_.ShowIdleFrame(0);
  view_.EnableButton(Button::betup, Switch::Off);
  view_.EnableButton(Button::BETDOWN, Switch::Off);
  cards_.DealHand();
  // Still betting while the dealt hand is judged, so a made hand is announced by name only.
  evaluator_.EvaluateHand();
  session_.RoundPhase = RoundPhase::PhaseHolding;
  events_.Tell(&GameListener::HandDealt, HandOnTable(session_), session_.HandResult);
}

void RoundController::Draw() {
  cards_.DrawCards();
  // Still holding while the final hand is judged, so a win is announced with its amount.
  evaluator_.EvaluateHand();
  session_.RoundPhase = RoundPhase::PhaseCollecting;
  events_.Tell(&GameListener::HandDrawn, DrawnCards(), session_.HandResult, Win());
}

// The cards that came in the draw: those in the places not held.
std::vector<CardCode> RoundController::DrawnCards() const {
  std::vector<CardCode> drawn;
  for (int slot = 0; slot < kTableSlots; ++slot) {
    // Relies on the hold flags outlasting DrawCards: with places 0 and 3 held, the cards of places
    // 1, 2 and 4 are listed.
    if (session_.HoldFlag[slot] == 0) drawn.push_back(session_.HandSlot[slot]);
  }
  return drawn;
}

std::int32_t RoundController::Win() const {
  // Pays comes first because NoHand has no row to look up, and one pair has a row but wins
  // nothing.
  return Pays(session_.HandResult) ? bets_.PayAmount(*RowOf(session_.HandResult)) : 0;
}

void RoundController::Settle() {
  // The phase stays at collecting during a count-up, so the disabled button is what keeps another
  // press from settling the same win again; StartRound enables it once the next base bet can be
  // paid.
  view_.EnableButton(Button::DRAW, Switch::Off);
  view_.RepaintDraw();
  SettleRound();
}

void RoundController::pcard_MouseDown(int index) {
  if (session_.RoundPhase != RoundPhase::PhaseHolding) return;
  if (session_.HoldFlag[index] == 0) {
    session_.HoldFlag[index] = 1;
    view_.ShowHoldMarker(index, HoldMark::Held);
  } else {
    session_.HoldFlag[index] = 0;
    view_.ShowHoldMarker(index, HoldMark::NotHeld);
  }
  events_.Tell(&GameListener::HoldChanged, index, session_.HandSlot[index],
               session_.HoldFlag[index] == 0 ? HoldMark::NotHeld : HoldMark::Held);
}

void RoundController::SettleRound() {
  if (!Pays(session_.HandResult)) {
    // Told before StartRound, which takes the next base bet out of the balance.
    events_.Tell(&GameListener::RoundSettled, std::int32_t{0}, session_.CreditBalance);
    StartRound();
    return;
  }
  session_.PayoutPending = bets_.PayAmount(*RowOf(session_.HandResult));
  if (session_.CountUpOff == 1) {
    session_.CreditBalance += session_.PayoutPending;
    view_.ShowCredit(session_.CreditBalance);
    events_.Tell(&GameListener::RoundSettled, session_.PayoutPending, session_.CreditBalance);
    StartRound();
  } else {
    // PayoutPending runs down to 0 as it is paid, so the full win is kept aside for the closing
    // event.
    counted_win_ = session_.PayoutPending;
    RunTimer1(CountUp::Running);
    events_.Tell(&GameListener::CountUpStarted, counted_win_);
  }
}

void RoundController::RunTimer1(CountUp count_up) {
  // Flag and timer change together, so the count_up() handed to NewGame agrees with the timer.
  count_up_ = count_up;
  view_.RunTimer(Timer::Timer1, SwitchOf(count_up == CountUp::Running));
}

void RoundController::Timer1_Timer() {
  // The end is found one tick after the last credit: a win of 5 takes five counting ticks, and the
  // sixth stops the timer and sets up the next round.
  if (session_.PayoutPending == 0) {
    RunTimer1(CountUp::Stopped);
    events_.Tell(&GameListener::CountUpEnded, session_.CreditBalance);
    events_.Tell(&GameListener::RoundSettled, counted_win_, session_.CreditBalance);
    StartRound();
    return;
  }
  ++session_.CreditBalance;
  view_.ShowCredit(session_.CreditBalance);
  --session_.PayoutPending;
  if (session_.SoundOff == 0) view_.Beep();
  events_.Tell(&GameListener::CreditCounted, session_.CreditBalance, session_.PayoutPending);
}

void RoundController::StartRound() {
  // A balance of 1 still opens a round, with bet 1 and credit 0; a balance of 0 gives bet 0, which
  // also marks the table as locked.
  const bool can_pay_base_bet = session_.CreditBalance != 0;
  session_.BetAmount = can_pay_base_bet ? 1 : 0;
  view_.ShowBet(session_.BetAmount);
  bets_.RefreshPaytable();
  for (int slot = 0; slot < kTableSlots; ++slot) view_.ShowHoldMarker(slot, HoldMark::NotHeld);
  cards_.ShowCardBacks();
  if (can_pay_base_bet) {
    --session_.CreditBalance;
    view_.ShowCredit(session_.CreditBalance);
    view_.EnableButton(Button::DRAW, Switch::On);
    view_.EnableButton(Button::betup, Switch::On);
    view_.FocusDraw();
  } else {
    // An empty balance locks the table until NEW_GAME.
    view_.EnableButton(Button::DRAW, Switch::Off);
    view_.EnableButton(Button::betup, Switch::Off);
  }
  view_.EnableButton(Button::BETDOWN, Switch::Off);
  view_.ShowBanner("", BannerScheme::BannerBlank);
  session_.RoundPhase = RoundPhase::PhaseBetting;
  session_.IdleFrame = 0;
  view_.RunTimer(Timer::tvv, Switch::On);
  if (can_pay_base_bet) {
    events_.Tell(&GameListener::RoundSetUp, session_.BetAmount, session_.CreditBalance);
  } else {
    events_.Tell(&GameListener::TableLocked);
  }
}

}  // namespace vortane
