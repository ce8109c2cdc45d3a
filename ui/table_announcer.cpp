#include "ui/table_announcer.h"

#include "core/banner_text.h"
#include "core/card_names.h"

namespace vortane {
namespace {

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

std::string CardList(const std::vector<CardCode>& cards) {
  std::vector<std::string> names;
  names.reserve(cards.size());
  for (CardCode card : cards) names.push_back(CardName(card));
  return Joined(names, ", ");
}

}  // namespace

void TableAnnouncer::ShowCredit(std::int64_t n) {
  credit_ = n;
  if (!changes_.settled_credit) changes_.credit_before_set_up = true;
}

void TableAnnouncer::ShowBet(std::int16_t n) {
  bet_ = n;
  changes_.bet = true;
}

void TableAnnouncer::ShowCardFace(int slot, CardCode code) {
  changes_.shown.push_back(code);
  faces_[slot] = code;
}

void TableAnnouncer::ShowCardBack(int slot) {
  if (!changes_.settled_credit) changes_.settled_credit = credit_;
  faces_[slot].reset();
}

void TableAnnouncer::ShowHoldMarker(int slot, HoldMark held) {
  if (!faces_[slot]) return;
  changes_.holds.push_back(CardName(*faces_[slot]) +
                           (held == HoldMark::Held ? ", held" : ", not held"));
}

void TableAnnouncer::ShowBanner(std::string_view text, BannerScheme) {
  changes_.banner = SpokenBanner(text);
}

void TableAnnouncer::EnableButton(Button button, Switch on) {
  if (button == Button::DRAW) changes_.draw_button = on;
  // Only the deal turns BET UP off without setting up a round.
  if (button == Button::betup && on == Switch::Off) changes_.bet_buttons_off = true;
}

void TableAnnouncer::RunTimer(Timer timer, Switch on) {
  if (timer != Timer::Timer1) return;
  const bool running = on == Switch::On;
  if (counting_up_ && !running) changes_.count_up_ended = true;
  counting_up_ = running;
}

std::string TableAnnouncer::TakeMessage() {
  std::vector<std::string> sentences;
  SaySettledCredit(sentences);
  SayCards(sentences);
  SayHolds(sentences);
  SayBetAndRound(sentences);
  changes_ = {};
  return Joined(sentences, ". ");
}

// A count-up ends on the credit it reached; a win added at once shows its credit just before
// the next round takes its base bet. Either is said once, never credit by credit.
void TableAnnouncer::SaySettledCredit(std::vector<std::string>& sentences) const {
  if (!changes_.settled_credit) return;
  if (changes_.count_up_ended || changes_.credit_before_set_up) {
    sentences.push_back("credit " + std::to_string(*changes_.settled_credit));
  }
}

// The deal names all five cards and a made hand; the draw names the cards it brought and what
// the final hand won. Only these two show the banner without setting up a round.
void TableAnnouncer::SayCards(std::vector<std::string>& sentences) const {
  if (!changes_.banner || changes_.settled_credit) return;
  if (changes_.bet_buttons_off) {
    sentences.push_back(CardList(changes_.shown));
    if (!changes_.banner->empty()) sentences.push_back(*changes_.banner);
    return;
  }
  sentences.push_back(changes_.shown.empty() ? "kept all five cards"
                                             : "drew " + CardList(changes_.shown));
  sentences.push_back(changes_.banner->empty() ? "no win" : *changes_.banner);
}

void TableAnnouncer::SayHolds(std::vector<std::string>& sentences) const {
  if (changes_.settled_credit) return;
  sentences.insert(sentences.end(), changes_.holds.begin(), changes_.holds.end());
}

// A round set up says that it is ready, or that the empty balance locked the table. NEW_GAME is
// the only other event that turns DRAW on.
void TableAnnouncer::SayBetAndRound(std::vector<std::string>& sentences) const {
  const bool draw_on = changes_.draw_button == Switch::On;
  if (changes_.settled_credit) {
    sentences.push_back(draw_on
                            ? "next round ready, " + BetAndCredit()
                            : "no credits left, choose NEW_GAME in the GAME menu for a new game");
  } else if (draw_on) {
    sentences.push_back("new game, " + BetAndCredit());
  } else if (changes_.bet) {
    sentences.push_back(BetAndCredit());
  }
}

std::string TableAnnouncer::BetAndCredit() const {
  return "bet " + std::to_string(bet_) + ", credit " + std::to_string(credit_);
}

}  // namespace vortane
