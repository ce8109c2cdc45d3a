#include "core/table_announcer.h"

#include <string_view>

#include "core/banner_text.h"
#include "core/card_names.h"

namespace vortane {
namespace {

template <typename Parts>
std::string Joined(const Parts& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

template <typename Cards>
std::string CardList(const Cards& cards) {
  std::vector<std::string> names;
  names.reserve(cards.size());
  for (CardCode card : cards) names.push_back(CardName(card));
  return Joined(names, ", ");
}

std::string BetAndCredit(std::int16_t bet, std::int64_t credit) {
  return "bet " + std::to_string(bet) + ", credit " + std::to_string(credit);
}

}  // namespace

std::string TableAnnouncer::TakeMessage() {
  std::string message = Joined(sentences_, ". ");
  sentences_.clear();
  return message;
}

void TableAnnouncer::Say(std::string sentence) {
  const bool first = sentences_.empty();
  sentences_.push_back(std::move(sentence));
  if (first && news_waiting_) news_waiting_();
}

void TableAnnouncer::RoundSetUp(std::int16_t bet, std::int64_t credit) {
  Say("next round ready, " + BetAndCredit(bet, credit));
}

void TableAnnouncer::TableLocked() {
  Say("no credits left, choose NEW_GAME in the GAME menu for a new game");
}

void TableAnnouncer::BetChanged(std::int16_t bet, std::int64_t credit) {
  Say(BetAndCredit(bet, credit));
}

// The deal names all five cards and a made hand.
void TableAnnouncer::HandDealt(const Hand& cards, HandResult made) {
  Say(CardList(cards));
  std::string hand = SpokenDealtBanner(made);
  if (!hand.empty()) Say(std::move(hand));
}

void TableAnnouncer::HoldChanged(int /*slot*/, CardCode card, HoldMark held) {
  Say(CardName(card) + (held == HoldMark::Held ? ", held" : ", not held"));
}

// The draw names the cards it brought and what the final hand won.
void TableAnnouncer::HandDrawn(const std::vector<CardCode>& drawn, HandResult made,
                               std::int32_t win) {
  Say(drawn.empty() ? "kept all five cards" : "drew " + CardList(drawn));
  const std::string won = SpokenDrawnBanner(made, win);
  Say(won.empty() ? "no win" : won);
}

// A win is said once, with the credit it brought, never credit by credit as it is counted up.
void TableAnnouncer::RoundSettled(std::int32_t win, std::int64_t credit) {
  if (win > 0) Say("credit " + std::to_string(credit));
}

// While a count-up runs, DRAW stays off and no new game can begin yet: only the money is new.
void TableAnnouncer::NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) {
  Say(count_up == CountUp::Stopped ? "new game, " + BetAndCredit(bet, credit)
                                   : BetAndCredit(bet, credit));
}

}  // namespace vortane
