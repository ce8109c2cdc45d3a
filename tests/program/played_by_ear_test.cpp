#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/paytable.h"
#include "core/session.h"
#include "tests/support/servers/accessible_desktop.h"
#include "tests/support/servers/fixed_clock.h"

namespace vortane::testing {
namespace {

using namespace std::chrono_literals;

// The cards are dealt by a clock stopped at this many seconds after midnight. Played as the
// player below plays, its first round makes three of a kind at bet 10, a count-up of 50 credits.
constexpr int kDealtForAWin = 1009;
// Played so, these deals make no win at all: five rounds at bet 10 spend the 50 credits.
constexpr int kDealtForNoWin = 1010;
// However the deals turn out, a game this long has lasted too long.
constexpr int kMostRounds = 30;
constexpr int kHighestBet = 10;
constexpr int kCreditsCountedASecond = 10;
// A page is read whole, a line after another, as slowly as speech.
constexpr std::chrono::milliseconds kPageReading = 90s;

const std::string kLockedTable = "no credits left, choose NEW_GAME in the GAME menu for a new game";

// The text with every run of spaces and line ends made one space, as a listener hears it.
std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// Whether every character said is plain English text: an English voice reads no other script.
bool AllEnglish(const std::string& said) {
  return std::all_of(said.begin(), said.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A card as the player knows it from its name: its rank from 1 (ace) to 13 (king), its suit.
struct Card {
  int rank;
  std::string suit;
};

Card CardNamed(const std::string& name) {
  static const std::vector<std::string> kRanks = {"ace",  "two",   "three", "four", "five",
                                                  "six",  "seven", "eight", "nine", "ten",
                                                  "jack", "queen", "king"};
  const std::string rank = name.substr(0, name.find(' '));
  const auto at = std::find(kRanks.begin(), kRanks.end(), rank);
  return {static_cast<int>(at - kRanks.begin()) + 1, name.substr(name.rfind(' ') + 1)};
}

// How many cards of each rank the hand holds.
std::map<int, int> RankCounts(const std::vector<std::string>& cards) {
  std::map<int, int> counts;
  for (const std::string& card : cards) ++counts[CardNamed(card).rank];
  return counts;
}

// The poker hand five cards make, named as a player names it, or nothing: the player's own
// reading of the cards heard, against which the table's words are checked.
std::string HandOf(const std::vector<std::string>& cards) {
  const std::map<int, int> ranks = RankCounts(cards);
  std::set<std::string> suits;
  for (const std::string& card : cards) suits.insert(CardNamed(card).suit);
  std::vector<int> counts;
  for (const auto& [rank, count] : ranks) counts.push_back(count);
  std::sort(counts.rbegin(), counts.rend());
  const bool flush = suits.size() == 1;
  const bool ace_high = ranks == std::map<int, int>{{1, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}};
  const bool straight =
      ranks.size() == 5 && (ace_high || ranks.rbegin()->first - ranks.begin()->first == 4);
  if (flush && straight) return ace_high ? "royal flush" : "straight flush";
  if (counts[0] == 4) return "four of a kind";
  if (counts[0] == 3 && counts[1] == 2) return "full house";
  if (flush) return "flush";
  if (straight) return "straight";
  if (counts[0] == 3) return "three of a kind";
  if (counts[0] == 2 && counts[1] == 2) return "two pair";
  if (counts[0] == 2) return "one pair";
  return "";
}

// Whether the hand of this name pays, as the paytable's row of that name says.
bool Pays(const std::string& hand) {
  return std::any_of(kPaytable.begin(), kPaytable.end(), [&](const PaytableRow& row) {
    return row.spoken_name == hand && row.payout == Payout::Multiplier;
  });
}

// A player who cannot see the table and plays it by what Orca says alone, with a voice as slow as
// speech: what the player knows of the table is only what was heard. A whole game takes minutes
// at that pace, so it is played in parts side by side, each from a table just started, its cards
// dealt by a clock stopped where the part wants them.
class PlayedByEar : public HeardByOrca {
 protected:
  void StartDealtAt(int seconds_since_midnight) {
    StartOrcaAndTableOnDraw(VoicePace::Spoken, kOrcaStart, ClockStoppedAt(seconds_since_midnight));
  }

  // Waits until Orca has said the words since the mark, and gives them as heard, or fails.
  std::string HearSince(std::size_t mark, const std::string& words,
                        std::chrono::milliseconds patience = kPatience) {
    const std::regex pattern(words);
    if (!HeardSince(mark, pattern, patience)) {
      ADD_FAILURE() << "never heard \"" << words << "\" in: " << SaidSince(mark);
      return {};
    }
    return Squeezed(FirstMatch(SaidSince(mark), pattern));
  }
  std::string HearAfter(unsigned long key, const std::string& words,
                        const std::vector<unsigned long>& modifiers = {}) {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(key, modifiers);
    return HearSince(mark, words);
  }
  // What the table itself says, its news or an answer to a key, which R says again.
  std::string HearTableSince(std::size_t mark, const std::string& words) {
    const std::string news = HearSince(mark, words);
    if (!news.empty()) last_said_ = news;
    return news;
  }
  std::string HearTableAfter(unsigned long key, const std::string& words) {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(key);
    return HearTableSince(mark, words);
  }

  // From DRAW to BET UP, pressed at a player's pace until the bet is 10 or the credit gone, the
  // bet heard once it settles; then back to DRAW. A player who knows the table goes on before
  // Orca has named the button.
  void RaiseTheBet() {
    const std::size_t mark = orca->Spoken().size();
    PressThenWait(session, XK_Tab, 150ms);
    for (int press = 1; press < kHighestBet; ++press) PressThenWait(session, XK_space, 150ms);
    const std::string bet = HearTableSince(mark, "bet (10, credit [0-9]+|[0-9]+, credit 0)\\b");
    ASSERT_NE(bet, "");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(bet, parts, std::regex("bet ([0-9]+), credit ([0-9]+)")));
    bet_ = std::stoi(parts[1]);
    credit_ = std::stoll(parts[2]);
    session.PressKey(XK_Tab, {XK_Shift_L});
  }

  // DRAW deals: five cards, then the hand they make, which must be the one the player reads in
  // them.
  void HearTheDeal() {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_space);
    const std::string dealt = HearSince(mark, kCard + "(, " + kCard + "){4}");
    cards_ = CardsIn(dealt);
    ASSERT_EQ(cards_.size(), 5u) << dealt;
    held_.fill(false);
    dealt_hand_ = HandOf(cards_);
    ASSERT_NE(HearTableSince(mark, dealt + (dealt_hand_.empty() ? "" : "\\.\\s+" + dealt_hand_)),
              "")
        << "the table names a hand only where the player reads one";
  }

  // Pairs and better are kept, a straight or a flush whole, and nothing else.
  std::vector<std::size_t> PlacesWorthKeeping() const {
    const std::map<int, int> ranks = RankCounts(cards_);
    const bool whole = dealt_hand_ == "straight" || dealt_hand_ == "flush" ||
                       dealt_hand_ == "straight flush" || dealt_hand_ == "royal flush";
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < cards_.size(); ++place) {
      if (whole || ranks.at(CardNamed(cards_[place]).rank) >= 2) places.push_back(place);
    }
    return places;
  }
  // Each hold heard before the next key, with every card held so far.
  void HoldHearingEachHold() {
    for (std::size_t place : PlacesWorthKeeping()) {
      held_[place] = true;
      ASSERT_NE(HearTableAfter(XK_1 + place, cards_[place] + ", held; holding " + Joined(Held())),
                "");
    }
  }
  // The cards held, in the order of their places.
  std::vector<std::string> Held() const {
    std::vector<std::string> held;
    for (std::size_t place = 0; place < cards_.size(); ++place) {
      if (held_[place]) held.push_back(cards_[place]);
    }
    return held;
  }
  // At a player's pace: the holds' words cut one another short, and the draw says what was kept.
  void HoldAtAPlayersPace() {
    for (std::size_t place : PlacesWorthKeeping()) {
      PressThenWait(session, XK_1 + place, 150ms);
      held_[place] = true;
    }
  }

  // DRAW draws: it says it kept the cards held and brought new ones to the other places, and
  // the outcome is what the player reads in the final hand, paid as the paytable said.
  void HearTheDraw() {
    const std::vector<std::string> kept = Held();
    const std::size_t new_cards = cards_.size() - kept.size();
    const std::string words = new_cards == 0
                                  ? "kept all five cards\\.\\s+" + kOutcome
                                  : "kept " + (kept.empty() ? "none" : Joined(kept)) +
                                        "\\.\\s+drew (" + kCard + "(, " + kCard + "){" +
                                        std::to_string(new_cards - 1) + "})\\.\\s+" + kOutcome;
    const std::string drawn = HearTableAfter(XK_space, words);
    ASSERT_NE(drawn, "");
    const std::vector<std::string> brought = CardsIn(drawn.substr(drawn.find(". ")));
    ASSERT_EQ(brought.size(), new_cards) << drawn;
    auto next = brought.begin();
    for (std::size_t place = 0; place < cards_.size(); ++place) {
      if (!held_[place]) cards_[place] = *next++;
    }
    const std::string hand = HandOf(cards_);
    ASSERT_NE(paytable_bet_, 0) << "the paytable is asked for before the first draw";
    win_ = Pays(hand) ? paytable_.at(hand) / paytable_bet_ * bet_ : 0;
    const std::string outcome = Pays(hand) ? hand + ", win " + std::to_string(win_) : "no win";
    EXPECT_TRUE(drawn.ends_with(". " + outcome)) << drawn << " where the player reads " << outcome;
  }

  // The end of a round after DRAW collects: the credit the win brought, then the next round at
  // bet 1 for one more credit, or a locked table once none is left.
  void HearTheRoundEnd(std::size_t mark) {
    const std::string end =
        HearTableSince(mark, "(credit [0-9]+\\.\\s+)?(next round ready, bet 1, credit [0-9]+|" +
                                 kLockedTable + ")");
    const std::int64_t credit = credit_ + win_;
    const std::string won = win_ > 0 ? "credit " + std::to_string(credit) + ". " : "";
    if (credit == 0) {
      EXPECT_EQ(end, won + kLockedTable);
      credit_ = 0;
      bet_ = 0;
    } else {
      EXPECT_EQ(end, won + "next round ready, bet 1, credit " + std::to_string(credit - 1));
      credit_ = credit - 1;
      bet_ = 1;
    }
    win_ = 0;
  }
  void Collect() {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_space);
    HearTheRoundEnd(mark);
  }
  // A win counted up: its start says how many credits and about how many seconds, C meanwhile
  // tells the credits still to count, and the end the credit.
  void CollectCountingUp() {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_space);
    const std::string seconds =
        std::to_string((win_ + kCreditsCountedASecond - 1) / kCreditsCountedASecond);
    EXPECT_NE(HearTableSince(mark, "counting up " + std::to_string(win_) + " credits, about " +
                                       seconds + " seconds"),
              "");
    const std::string asked =
        HearTableAfter(XK_c, "credit [0-9]+, bet [0-9]+, [0-9]+ credits? still");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        asked, parts, std::regex("credit ([0-9]+), bet ([0-9]+), ([0-9]+) credits? still")))
        << asked;
    EXPECT_EQ(std::stoll(parts[1]) + std::stoll(parts[3]), credit_ + win_) << asked;
    EXPECT_EQ(std::stoi(parts[2]), bet_) << asked;
    HearTheRoundEnd(mark);
  }

  void PlayARound() {
    ASSERT_NO_FATAL_FAILURE(RaiseTheBet());
    ASSERT_NO_FATAL_FAILURE(HearTheDeal());
    HoldAtAPlayersPace();
    ASSERT_NO_FATAL_FAILURE(HearTheDraw());
    Collect();
  }

  // C, H, P and R: each answer agrees with what the player heard before.
  void AskTheCredit() {
    EXPECT_EQ(HearTableAfter(XK_c, "credit [0-9]+, bet [0-9]+"),
              "credit " + std::to_string(credit_) + ", bet " + std::to_string(bet_));
  }
  void AskTheHand() {
    std::vector<std::string> places;
    for (std::size_t place = 0; place < cards_.size(); ++place) {
      places.push_back(cards_[place] + (held_[place] ? " held" : " not held"));
    }
    EXPECT_EQ(HearTableAfter(XK_h, kHandFact),
              Joined(places) + ". " + (dealt_hand_.empty() ? "no hand" : dealt_hand_));
  }
  // The paytable's rows at the current bet, kept to judge every win by.
  void AskThePaytable() {
    const std::string rows =
        HearTableAfter(XK_p, "paytable at bet [0-9]+: (" + kHand + " [0-9]+, ){" +
                                 std::to_string(kPaytableRows - 1) + "}" + kHand + " [0-9]+");
    std::smatch bet;
    ASSERT_TRUE(std::regex_search(rows, bet, std::regex("^paytable at bet ([0-9]+)"))) << rows;
    paytable_bet_ = std::stoi(bet[1]);
    EXPECT_EQ(paytable_bet_, bet_);
    const std::regex row(kHand + " ([0-9]+)");
    for (auto it = std::sregex_iterator(rows.begin(), rows.end(), row);
         it != std::sregex_iterator(); ++it) {
      paytable_[(*it)[1]] = std::stoi((*it)[2]);
    }
    EXPECT_EQ(paytable_.size(), kPaytable.size()) << rows;
  }
  void AskTheLastMessage() {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_r);
    EXPECT_TRUE(orca->WaitToHear([&](const std::string&) {
      return Squeezed(SaidSince(mark)).find(last_said_) != std::string::npos;
    })) << "R, after \""
        << last_said_ << "\": " << SaidSince(mark);
  }

  // An option of the OPT menu, chosen by the keyboard (Alt+O, then the arrows to it and Return),
  // says it is now checked.
  void Check(const std::string& option, int downs) {
    const std::size_t mark = orca->Spoken().size();
    ASSERT_TRUE(OpenMenu(XK_o));
    for (int down = 0; down < downs; ++down) session.PressKey(XK_Down);
    session.PressKey(XK_Return);
    EXPECT_NE(HearTableSince(mark, option + " checked"), "");
  }

  // A page of the HELP menu, opened by its keys, is read whole as it opens, in English only; its
  // OK, pressed with Return, gives the keyboard back to DRAW. Gives the page as heard.
  std::string ReadPage(unsigned long letter, const std::string& whole) {
    const std::size_t mark = orca->Spoken().size();
    EXPECT_TRUE(OpenMenu(XK_h));
    session.PressKey(letter);
    const std::string page = HearSince(mark, whole, kPageReading);
    EXPECT_TRUE(AllEnglish(SaidSince(mark))) << SaidSince(mark);
    EXPECT_NE(HearAfter(XK_Return, "DRAW" + kButton), "");
    return page;
  }
  // The version each page says.
  std::string VersionOfHelpPage() {
    const std::string page =
        ReadPage(XK_p, "Vortane help, version [0-9.]*[0-9].*one at a time is tiresome");
    return FirstMatch(page, std::regex("[0-9][0-9.]*[0-9]"));
  }
  std::string VersionOfVersionPage() {
    const std::string page =
        ReadPage(XK_v, "VORTANE V[0-9.]*[0-9].*Vortane Works.*vw@vortane\\.invalid");
    return FirstMatch(page, std::regex("[0-9][0-9.]*[0-9]"));
  }

  void ChooseNewGame() {
    const std::size_t mark = orca->Spoken().size();
    ASSERT_TRUE(OpenMenu(XK_g));
    session.PressKey(XK_n);
    const std::string news = HearTableSince(mark, "new game, bet 1, credit [0-9]+");
    ASSERT_NE(news, "");
    credit_ = std::stoll(news.substr(news.rfind(' ') + 1));
    bet_ = 1;
  }

  // What the player heard of the table.
  std::int64_t credit_ = 0;
  int bet_ = 0;
  std::vector<std::string> cards_;
  std::array<bool, kTableSlots> held_{};
  std::string dealt_hand_;
  int win_ = 0;
  std::map<std::string, int> paytable_;
  int paytable_bet_ = 0;
  std::string last_said_;
};

// The first round: every fact asked for, and its win heard counting up.
TEST_F(PlayedByEar, TheFirstRoundWithEveryFactAndItsWinCountedUp) {
  ASSERT_NO_FATAL_FAILURE(StartDealtAt(kDealtForAWin));
  ASSERT_NO_FATAL_FAILURE(RaiseTheBet());
  ASSERT_NO_FATAL_FAILURE(HearTheDeal());
  AskTheCredit();
  ASSERT_NO_FATAL_FAILURE(AskThePaytable());
  ASSERT_NO_FATAL_FAILURE(HoldHearingEachHold());
  AskTheHand();
  AskTheLastMessage();
  ASSERT_NO_FATAL_FAILURE(HearTheDraw());
  ASSERT_GE(win_, 20) << "dealt by " << kDealtForAWin << ", the first round wins 50";
  ASSERT_NO_FATAL_FAILURE(CollectCountingUp());
  AskTheLastMessage();
}

// Sound and count-up off, so that the round's win is added at once, and both pages read while
// the cards wait to be held.
TEST_F(PlayedByEar, BothOptionsChosenAndBothPagesReadInARound) {
  ASSERT_NO_FATAL_FAILURE(StartDealtAt(kDealtForAWin));
  ASSERT_NO_FATAL_FAILURE(Check("Count_OFF", 1));
  ASSERT_NO_FATAL_FAILURE(Check("Sound_OFF", 0));
  ASSERT_NO_FATAL_FAILURE(RaiseTheBet());
  ASSERT_NO_FATAL_FAILURE(HearTheDeal());
  ASSERT_NO_FATAL_FAILURE(AskThePaytable());
  const std::string version = VersionOfHelpPage();
  EXPECT_NE(version, "");
  EXPECT_EQ(VersionOfVersionPage(), version);
  HoldAtAPlayersPace();
  ASSERT_NO_FATAL_FAILURE(HearTheDraw());
  ASSERT_GE(win_, 20) << "dealt by " << kDealtForAWin << ", the first round wins 50";
  const std::size_t mark = orca->Spoken().size();
  ASSERT_NO_FATAL_FAILURE(Collect());
  EXPECT_EQ(SaidSince(mark).find("counting up"), std::string::npos) << SaidSince(mark);
}

// Rounds at the highest bet until the credits run out; the locked table keeps the keyboard and
// says why it does not deal, and a new game deals. The rounds before the last are what the other
// parts hear at the pace of speech, so a quicker voice says them; the round that spends the last
// credits, and all after it, are heard at the pace of speech again.
TEST_F(PlayedByEar, RoundsUntilTheCreditsRunOutThenALockedTableAndANewGame) {
  ASSERT_NO_FATAL_FAILURE(StartDealtAt(kDealtForNoWin));
  orca->SetPace(VoicePace::Instant);
  ASSERT_NO_FATAL_FAILURE(RaiseTheBet());
  ASSERT_NO_FATAL_FAILURE(HearTheDeal());
  ASSERT_NO_FATAL_FAILURE(AskThePaytable());
  HoldAtAPlayersPace();
  ASSERT_NO_FATAL_FAILURE(HearTheDraw());
  ASSERT_NO_FATAL_FAILURE(Collect());
  int round = 1;
  for (; credit_ >= kHighestBet && round < kMostRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    ASSERT_NO_FATAL_FAILURE(PlayARound());
  }
  orca->SetPace(VoicePace::Spoken);
  for (; credit_ > 0 && round < kMostRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    ASSERT_NO_FATAL_FAILURE(PlayARound());
  }
  ASSERT_EQ(credit_, 0) << "the credits last beyond " << kMostRounds << " rounds";

  EXPECT_NE(HearTableAfter(XK_space,
                           "the table is locked, no credits left\\.\\s+For a new game "
                           "choose NEW_GAME"),
            "");
  AskTheLastMessage();
  EXPECT_EQ(HearAfter(XK_c, kLockedTable), kLockedTable);
  ASSERT_NO_FATAL_FAILURE(ChooseNewGame());
  AskTheCredit();
  ASSERT_NO_FATAL_FAILURE(HearTheDeal());
}

}  // namespace
}  // namespace vortane::testing
