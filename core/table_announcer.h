#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/dealt_hold.h"
#include "core/game_events.h"

namespace vortane {

// A locked table has no bet and no cards to tell of, only the way out; every question of it is
// answered so.
inline constexpr char kLockedTableWords[] =
    "no credits left, choose NEW_GAME in the GAME menu for a new game";

// Tells a screen reader in a few English words what one event of the table did: the bet, the
// cards dealt or drawn and the hand they make, a hold, the credit a win brought, the next round
// or a locked table, an option chosen; and answers the facts a player asks for. It hears the
// game's events, so its words follow what happened, never the order in which the table was
// redrawn.
class TableAnnouncer final : public GameListener {
 public:
  // How long the message waits for more before it is said: news is said at once, but the bet
  // once the player's presses of BET UP or BET DOWN have stopped, so that a screen reader, which
  // cuts its speech at every key, says the last bet rather than cutting it for the next press.
  using Settling = std::chrono::milliseconds;
  static constexpr Settling kAtOnce{0};
  static constexpr Settling kBetSettling{350};

  // news_waiting is called when words come that the message has not yet been asked for with
  // their wait, so that whoever speaks them takes the message once the event of the table is
  // over and that long has passed without another call.
  explicit TableAnnouncer(std::function<void(Settling)> news_waiting = {})
      : news_waiting_(std::move(news_waiting)) {}

  // One message for everything heard since the last call, empty when nothing worth saying
  // happened; the next message starts afresh.
  std::string TakeMessage();
  // Words of the table's own that no event of the game brought, said as its news is.
  void SayOwnWords(std::string words) { Say(std::move(words)); }

  void RoundSetUp(std::int16_t bet, std::int64_t credit) override;
  void TableLocked() override;
  void BetChanged(std::int16_t bet, std::int64_t credit) override;
  void HandDealt(const Hand& cards, HandResult made) override;
  void HoldChanged(int slot, CardCode card, HoldMark held) override;
  void HandDrawn(const std::vector<CardCode>& drawn, HandResult made, std::int32_t win) override;
  void CountUpStarted(std::int32_t win) override;
  void CreditCounted(std::int64_t credit, std::int32_t still_to_count) override;
  void CountUpEnded(std::int64_t credit) override;
  void RoundSettled(std::int32_t win, std::int64_t credit) override;
  void NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) override;
  void OptionChanged(MenuItem item, Switch on) override;
  void FactAsked(Fact fact, const GameSession& table) override;

 private:
  void Say(std::string sentence, Settling settling = kAtOnce);
  std::string HandFact(const GameSession& table) const;

  std::function<void(Settling)> news_waiting_;
  std::vector<std::string> sentences_;
  // Where the bet stands in the message, so that a newer bet takes its place.
  std::optional<std::size_t> bet_sentence_;
  // The message waits for the bet to settle.
  bool settling_ = false;
  // The last message taken, news or an answer, for a player who asks for it again.
  std::string last_said_;
  // Whether the table shows the faces of a hand, and what that hand made as the banner says it.
  bool faces_shown_ = false;
  std::string outcome_;
  // The hand dealt and the places held since, for the cards a draw kept.
  DealtHold round_;
  // Whether a count-up runs, the only time credits are still to count.
  CountUp count_up_ = CountUp::Stopped;
  // Credits counted since the count-up began or last told how far it had come.
  std::int32_t counted_since_told_ = 0;
};

}  // namespace vortane
