#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_events.h"

namespace vortane {

// Tells a screen reader in a few English words what one event of the table did: the bet, the
// cards dealt or drawn and the hand they make, a hold, the credit a win brought, the next round
// or a locked table. It hears the game's events, so its words follow what happened, never the
// order in which the table was redrawn.
class TableAnnouncer final : public GameListener {
 public:
  // news_waiting is called when the first words since the last message come, so that whoever
  // speaks them can take the message once the event of the table is over.
  explicit TableAnnouncer(std::function<void()> news_waiting = {})
      : news_waiting_(std::move(news_waiting)) {}

  // One message for everything heard since the last call, empty when nothing worth saying
  // happened; the next message starts afresh.
  std::string TakeMessage();

  void RoundSetUp(std::int16_t bet, std::int64_t credit) override;
  void TableLocked() override;
  void BetChanged(std::int16_t bet, std::int64_t credit) override;
  void HandDealt(const Hand& cards, HandResult made) override;
  void HoldChanged(int slot, CardCode card, HoldMark held) override;
  void HandDrawn(const std::vector<CardCode>& drawn, HandResult made, std::int32_t win) override;
  void RoundSettled(std::int32_t win, std::int64_t credit) override;
  void NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) override;

 private:
  void Say(std::string sentence);

  std::function<void()> news_waiting_;
  std::vector<std::string> sentences_;
};

}  // namespace vortane
