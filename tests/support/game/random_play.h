#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/card.h"
#include "core/game.h"
#include "tests/support/game/recording_view.h"
#include "tests/support/game/table_rules.h"

namespace vortane::testing {

// Plays random events at the headless table the way a restless player would, and judges after
// each one whether the table still obeys the rules of the money and the cards.
class RandomPlay {
 public:
  RandomPlay(Game& game, RecordingView& view, std::uint32_t seed)
      : game_(game), view_(view), random_(seed) {}

  // One event; returns what broke a rule, or an empty text.
  std::string Step() {
    const GameSession before = game_.session();
    const Event event = ChooseEvent();
    Fire(event);
    // The log is not needed here, and a long game would pile it up.
    view_.ClearLog();
    const std::string broken = Judge(event, before);
    return broken.empty() ? Account(event, before) : broken;
  }
  std::int64_t rounds() const { return rounds_; }

 private:
  enum class Event { Draw, BetUp, BetDown, Hold, CountUpTick, IdleTick, NewGame, Sound, Count };

  bool Chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

  Event ChooseEvent() {
    const bool locked = !view_.Enabled(Button::DRAW) && !view_.Running(Timer::Timer1);
    if (locked || Chance(1)) return Event::NewGame;
    if (Chance(2)) return Chance(50) ? Event::Sound : Event::Count;
    if (view_.Running(Timer::Timer1) && Chance(90)) return Event::CountUpTick;
    if (view_.Running(Timer::tvv) && Chance(10)) return Event::IdleTick;
    if (view_.Enabled(Button::betup) && Chance(30)) return Event::BetUp;
    if (view_.Enabled(Button::BETDOWN) && Chance(20)) return Event::BetDown;
    if (game_.session().RoundPhase == RoundPhase::PhaseHolding && Chance(40)) return Event::Hold;
    if (view_.Enabled(Button::DRAW)) return Event::Draw;
    return view_.Running(Timer::Timer1) ? Event::CountUpTick : Event::NewGame;
  }

  void Fire(Event event) {
    switch (event) {
      case Event::Draw:
        if (game_.session().RoundPhase == RoundPhase::PhaseCollecting) ++rounds_;
        game_.DRAW_Click();
        dealt_ = true;
        break;
      case Event::BetUp:
        game_.betup_Click();
        break;
      case Event::BetDown:
        game_.BETDOWN_Click();
        break;
      case Event::Hold:
        game_.pcard_MouseDown(static_cast<int>(random_() % kTableSlots));
        break;
      case Event::CountUpTick:
        game_.Timer1_Timer();
        break;
      case Event::IdleTick:
        game_.tvv_Timer();
        break;
      case Event::NewGame:
        game_.MENU_NEW_Click();
        break;
      case Event::Sound:
        game_.Sound_OFF_Click();
        break;
      case Event::Count:
        game_.Count_OFF_Click();
        break;
    }
  }

  // The balance after a settlement or the last count-up tick: a new base bet is taken unless
  // the balance is empty.
  static std::int64_t AfterStartRound(std::int64_t balance) { return balance - (balance != 0); }

  std::int64_t ExpectedBalance(Event event, const GameSession& s) const {
    const std::int64_t balance = s.CreditBalance;
    switch (event) {
      case Event::BetUp:
        return s.BetAmount < kMaxBet && balance >= 1 ? balance - 1 : balance;
      case Event::BetDown:
        return s.BetAmount > 1 ? balance + 1 : balance;
      case Event::NewGame:
        return kStartingBalance;
      case Event::CountUpTick:
        return s.PayoutPending == 0 ? AfterStartRound(balance) : balance + 1;
      case Event::Draw:
        if (s.RoundPhase != RoundPhase::PhaseCollecting) return balance;
        if (!Pays(s.HandResult)) return AfterStartRound(balance);
        if (s.CountUpOff != 1) return balance;
        return AfterStartRound(balance + s.PayMultiplier[*RowOf(s.HandResult)] * s.BetAmount);
      case Event::Hold:
      case Event::IdleTick:
      case Event::Sound:
      case Event::Count:
        break;
    }
    return balance;
  }

  std::string Judge(Event event, const GameSession& before) const {
    const GameSession& s = game_.session();
    if (s.CreditBalance != ExpectedBalance(event, before)) return "balance moved against the rules";
    return BrokenRule(s, Shown(), dealt_);
  }

  ShownControls Shown() const {
    return {view_.Enabled(Button::DRAW), view_.Enabled(Button::betup), view_.Running(Timer::Timer1),
            view_.table().held};
  }

  // Follows every credit won into the balance: a count-up that ends must have paid its win in
  // full, and nothing more.
  std::string Account(Event event, const GameSession& before) {
    if (event == Event::Draw && before.RoundPhase == RoundPhase::PhaseCollecting &&
        Pays(before.HandResult) && before.CountUpOff != 1) {
      unpaid_ += before.PayMultiplier[*RowOf(before.HandResult)] * before.BetAmount;
    }
    if (event != Event::CountUpTick) return {};
    if (before.PayoutPending != 0) {
      --unpaid_;
      return {};
    }
    return unpaid_ == 0 ? std::string() : "a count-up ended with a win not paid exactly once";
  }

  Game& game_;
  RecordingView& view_;
  std::mt19937 random_;
  std::int64_t rounds_ = 0;
  bool dealt_ = false;       // before the first deal the slots hold no cards yet
  std::int64_t unpaid_ = 0;  // credits won in count-ups and not yet counted into the balance
};

}  // namespace vortane::testing
