#include "core/table_announcer.h"

#include <string_view>

#include "core/banner_text.h"
#include "core/card_names.h"
#include "core/enum_names.h"

namespace vortane {
namespace {

// The count-up adds one credit a tick of Timer1, every 100 ms; it tells how far it has come at
// most once per this many credits, every ten seconds or more.
constexpr std::int32_t kCreditsPerSecond = 10;
constexpr std::int32_t kCreditsBetweenProgress = 10 * kCreditsPerSecond;

template <typename Parts>
std::string Joined(const Parts& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

std::string BetAndCredit(std::int16_t bet, std::int64_t credit) {
  return "bet " + std::to_string(bet) + ", credit " + std::to_string(credit);
}

// The credits still to count are told only while a count-up runs: a win added at once leaves
// its amount in PayoutPending, and NEW_GAME does not clear it.
std::string CreditFact(const GameSession& table, CountUp count_up) {
  std::string fact =
      "credit " + std::to_string(table.CreditBalance) + ", bet " + std::to_string(table.BetAmount);
  if (count_up == CountUp::Running && table.PayoutPending > 0) {
    fact += ", " + Count(table.PayoutPending, "credit", "credits") + " still to count";
  }
  return fact;
}

// The rows as the table shows them, their amounts at the bet.
std::string PaytableFact(const GameSession& table) {
  std::vector<std::string> rows;
  for (int row = 0; row < kPaytableRows; ++row) {
    const std::int32_t amount =
        table.PayMultiplier[static_cast<std::size_t>(row)] * std::int32_t{table.BetAmount};
    rows.push_back(std::string(RowFor(row).spoken_name) + " " + std::to_string(amount));
  }
  return "paytable at bet " + std::to_string(table.BetAmount) + ": " + Joined(rows, ", ");
}

}  // namespace

std::string TableAnnouncer::TakeMessage() {
  std::string message = Joined(sentences_, ". ");
  sentences_.clear();
  bet_sentence_.reset();
  settling_ = false;
  if (!message.empty()) last_said_ = message;
  return message;
}

// A message asked for at once is asked for again when a bet held it back; a bet asks to wait at
// every change, so that the wait starts from the last press.
void TableAnnouncer::Say(std::string sentence, Settling settling) {
  const bool first = sentences_.empty();
  sentences_.push_back(std::move(sentence));
  if (!news_waiting_) return;
  if (settling != kAtOnce) {
    settling_ = true;
    news_waiting_(settling);
  } else if (first || settling_) {
    settling_ = false;
    news_waiting_(kAtOnce);
  }
}

void TableAnnouncer::RoundSetUp(std::int16_t bet, std::int64_t credit) {
  faces_shown_ = false;
  Say("next round ready, " + BetAndCredit(bet, credit));
}

void TableAnnouncer::TableLocked() {
  faces_shown_ = false;
  Say(kLockedTableWords);
}

// Quick changes of the bet are said once, as the last bet.
void TableAnnouncer::BetChanged(std::int16_t bet, std::int64_t credit) {
  if (bet_sentence_)
    sentences_.erase(sentences_.begin() + static_cast<std::ptrdiff_t>(*bet_sentence_));
  bet_sentence_ = sentences_.size();
  Say(BetAndCredit(bet, credit), kBetSettling);
}

// The deal names all five cards and a made hand.
void TableAnnouncer::HandDealt(const Hand& cards, HandResult made) {
  faces_shown_ = true;
  round_.Dealt(cards);
  outcome_ = SpokenDealtBanner(made);
  Say(CardList(cards));
  if (!outcome_.empty()) Say(outcome_);
}

// A hold says what is held now as well: a screen reader cuts its speech at every key, and a
// player who holds three cards in a burst hears the last message alone.
void TableAnnouncer::HoldChanged(int slot, CardCode card, HoldMark held) {
  round_.Changed(slot, held);
  const std::vector<CardCode> holding = round_.Kept();
  Say(CardName(card) + (held == HoldMark::Held ? ", held; " : ", not held; ") +
      (holding.empty() ? "holding nothing" : "holding " + CardList(holding)));
}

// The draw names the cards kept and those it brought, and what the final hand won: a player
// whose screen reader cut the words of a hold still learns what was held.
void TableAnnouncer::HandDrawn(const std::vector<CardCode>& drawn, HandResult made,
                               std::int32_t win) {
  if (drawn.empty()) {
    Say("kept all five cards");
  } else {
    // The cards that stayed in the draw: those it did not replace, in the order of their places.
    const std::vector<CardCode> kept = round_.Kept();
    Say(kept.empty() ? "kept none" : "kept " + CardList(kept));
    Say("drew " + CardList(drawn));
  }
  const std::string won = SpokenDrawnBanner(made, win);
  outcome_ = won.empty() ? "no win" : won;
  Say(outcome_);
}

// The start tells how long the wait will be, and a long one how to be spared it.
void TableAnnouncer::CountUpStarted(std::int32_t win) {
  count_up_ = CountUp::Running;
  counted_since_told_ = 0;
  const std::int32_t seconds = (win + kCreditsPerSecond - 1) / kCreditsPerSecond;
  std::string sentence = "counting up " + Count(win, "credit", "credits") + ", about " +
                         Count(seconds, "second", "seconds");
  if (win >= kCreditsBetweenProgress) sentence += ", Count_OFF adds wins at once";
  Say(std::move(sentence));
}

void TableAnnouncer::CreditCounted(std::int64_t credit, std::int32_t still_to_count) {
  if (++counted_since_told_ < kCreditsBetweenProgress || still_to_count == 0) return;
  counted_since_told_ = 0;
  Say("credit " + std::to_string(credit) + ", " + std::to_string(still_to_count) + " to count");
}

void TableAnnouncer::CountUpEnded(std::int64_t /*credit*/) { count_up_ = CountUp::Stopped; }

// A win is said once more with the credit it brought at the end of its count-up.
void TableAnnouncer::RoundSettled(std::int32_t win, std::int64_t credit) {
  if (win > 0) Say("credit " + std::to_string(credit));
}

// While a count-up runs, DRAW stays off and no new game can begin yet: only the money is new.
void TableAnnouncer::NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) {
  Say(count_up == CountUp::Stopped ? "new game, " + BetAndCredit(bet, credit)
                                   : BetAndCredit(bet, credit));
}

void TableAnnouncer::OptionChanged(MenuItem item, Switch on) {
  Say(std::string(NameOf(item)) + (on == Switch::On ? " checked" : " not checked"));
}

void TableAnnouncer::FactAsked(Fact fact, const GameSession& table) {
  switch (fact) {
    case Fact::CreditAndBet:
      Say(Locked(table) ? kLockedTableWords : CreditFact(table, count_up_));
      return;
    case Fact::CardsAndHolds:
      Say(Locked(table) ? kLockedTableWords : HandFact(table));
      return;
    case Fact::Paytable:
      Say(PaytableFact(table));
      return;
    case Fact::LastMessage:
      Say(last_said_.empty() ? "nothing said yet" : last_said_);
      return;
    // Best play answers these itself (HoldAdvisor, SessionTally): it needs the engine's ranking.
    case Fact::BestHold:
    case Fact::SessionSoFar:
      return;
  }
}

// The five cards as the table shows them, each held or not, and the hand they make.
std::string TableAnnouncer::HandFact(const GameSession& table) const {
  if (!faces_shown_) return "cards face down, DRAW deals";
  std::vector<std::string> places;
  for (int slot = 0; slot < kTableSlots; ++slot) {
    const auto place = static_cast<std::size_t>(slot);
    places.push_back(CardName(table.HandSlot[place]) +
                     (table.HoldFlag[place] != 0 ? " held" : " not held"));
  }
  return Joined(places, ", ") + ". " + (outcome_.empty() ? "no hand" : outcome_);
}

}  // namespace vortane
