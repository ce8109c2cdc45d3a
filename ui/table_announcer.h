#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/card.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// Tells a screen reader in a few English words what one event of the table changed: the bet, the
// cards dealt or drawn and the hand they make, a hold, the credit a count-up ended on, the next
// round or a locked table. It hears the same TableView calls that the table carries out and keeps
// only what the table shows, as far as the words need it.
class TableAnnouncer {
 public:
  void ShowCredit(std::int64_t n);
  void ShowBet(std::int16_t n);
  void ShowCardFace(int slot, CardCode code);
  void ShowCardBack(int slot);
  void ShowHoldMarker(int slot, HoldMark held);
  void ShowBanner(std::string_view text, BannerScheme scheme);
  void EnableButton(Button button, Switch on);
  void RunTimer(Timer timer, Switch on);

  // One message for everything heard since the last call, empty when nothing worth saying
  // changed; the next message starts afresh.
  std::string TakeMessage();

 private:
  // What one event of the table changed, as far as it is told.
  struct Changes {
    // The faces shown, in the order of the slots: all five at a deal, the new ones at a draw.
    std::vector<CardCode> shown;
    std::vector<std::string> holds;
    std::optional<std::string> banner;
    bool bet = false;
    bool credit_before_set_up = false;
    bool count_up_ended = false;
    // The credit that stood when the next round began to be set up, before its base bet.
    std::optional<std::int64_t> settled_credit;
    std::optional<Switch> draw_button;
    bool bet_buttons_off = false;
  };

  void SaySettledCredit(std::vector<std::string>& sentences) const;
  void SayCards(std::vector<std::string>& sentences) const;
  void SayHolds(std::vector<std::string>& sentences) const;
  void SayBetAndRound(std::vector<std::string>& sentences) const;
  std::string BetAndCredit() const;

  // The face each place shows, none where it shows the card back.
  std::array<std::optional<CardCode>, kTableSlots> faces_{};
  std::int64_t credit_ = 0;
  std::int16_t bet_ = 1;
  bool counting_up_ = false;
  Changes changes_;
};

}  // namespace vortane
