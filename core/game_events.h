#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/card.h"
#include "core/paytable.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Whether a count-up is running when NEW_GAME comes: it keeps DRAW and BET UP disabled, and its
// last tick sets up the next round.
enum class CountUp : std::uint8_t { Stopped, Running };

// What a player may ask of the table at any moment, by a key, rather than read it off the table;
// the last two are what best play says of the hand and of the rounds so far.
enum class Fact : std::uint8_t {
  CreditAndBet,
  CardsAndHolds,
  Paytable,
  LastMessage,
  BestHold,
  SessionSoFar
};

// What happened at the table, as the game tells it to whoever listens, alongside what it shows.
// A listener overrides only the events it cares for; each is told once it has happened, in the
// order the game did them.
class GameListener {
 public:
  virtual ~GameListener() = default;

  // The next round is set up and waits for DRAW, its base bet taken.
  virtual void RoundSetUp(std::int16_t /*bet*/, std::int64_t /*credit*/) {}
  // The balance could not pay the next round's base bet: the table waits for NEW_GAME.
  virtual void TableLocked() {}
  virtual void BetChanged(std::int16_t /*bet*/, std::int64_t /*credit*/) {}
  // Five new cards, and the hand they make; the holds of any earlier hand are gone.
  virtual void HandDealt(const Hand& /*cards*/, HandResult /*made*/) {}
  // The player held or released the card of a place.
  virtual void HoldChanged(int /*slot*/, CardCode /*card*/, HoldMark /*held*/) {}
  // The cards drawn in place of those not held, in the order of their places, the final hand and
  // what it wins at the bet (0 when it pays nothing).
  virtual void HandDrawn(const std::vector<CardCode>& /*drawn*/, HandResult /*made*/,
                         std::int32_t /*win*/) {}
  virtual void CountUpStarted(std::int32_t /*win*/) {}
  // One tick of the count-up moved a credit of the win into the balance.
  virtual void CreditCounted(std::int64_t /*credit*/, std::int32_t /*still_to_count*/) {}
  virtual void CountUpEnded(std::int64_t /*credit*/) {}
  // The round's win, if any, is in the balance: a loss, a win added at once, or the end of its
  // count-up. The next round is set up, or the table locked, right after.
  virtual void RoundSettled(std::int32_t /*win*/, std::int64_t /*credit*/) {}
  virtual void NewGame(std::int16_t /*bet*/, std::int64_t /*credit*/, CountUp /*count_up*/) {}
  virtual void OptionChanged(MenuItem /*item*/, Switch /*on*/) {}
  // The player asked for a fact; the table is as the session holds it.
  virtual void FactAsked(Fact /*fact*/, const GameSession& /*table*/) {}
};

// The listeners of one game, each told every event in the order they began to listen.
class GameEvents {
 public:
  void Listen(GameListener& listener) { listeners_.push_back(&listener); }
  void Forget(GameListener& listener) { std::erase(listeners_, &listener); }

  template <typename... Params, typename... Args>
  void Tell(void (GameListener::*event)(Params...), const Args&... args) {
    for (GameListener* listener : listeners_) (listener->*event)(args...);
  }

 private:
  std::vector<GameListener*> listeners_;
};

}  // namespace vortane
