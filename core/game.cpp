#include "core/game.h"

// Checks, as the game is built, that the counts of its enums are their values.
#include "core/enum_names.h"

namespace vortane {

Game::Game(TableView& view, RandomSource& random, Clock& clock, SettingsStore& store)
    : view_(view),
      random_(random),
      clock_(clock),
      cards_(session_, view, random, clock),
      bets_(session_, view, events_),
      evaluator_(session_, view, bets_),
      rounds_(session_, view, cards_, evaluator_, bets_, events_),
      idle_(session_, view),
      options_(session_, view, store, events_) {}

void Game::Form1_Load() {
  random_.Reseed(clock_.SecondsSinceMidnight());
  FillPaytable(session_);
  session_.CreditBalance = kStartingBalance;
  view_.ShowCredit(session_.CreditBalance);
  bets_.RefreshPaytable();
  cards_.ShowCardBacks();
  options_.LoadOptions();
  session_.IdleFrame = 0;
  view_.RunTimer(Timer::tvv, Switch::On);
}

}  // namespace vortane
