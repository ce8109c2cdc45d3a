#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/game/paytable_calls.h"
#include "tests/support/servers/accessible_desktop.h"
#include "tests/support/servers/table_on_desktop.h"
#include "ui/layout.h"

namespace vortane::testing {
namespace {

using namespace std::chrono_literals;

// A draw that kept exactly as many cards as given: those kept, the rest drawn, the outcome. The
// voice says each sentence of a message on its own line, so more space may follow a full stop.
std::regex DrawKeeping(int kept) {
  std::string pattern = "kept (" + kCard;
  for (int card = 1; card < kept; ++card) pattern += ", " + kCard;
  pattern += ")\\.\\s+drew " + kCard;
  for (int card = kept + 1; card < kTableSlots; ++card) pattern += ", " + kCard;
  return std::regex(pattern + "\\.\\s+" + kOutcome);
}

// A player at a player's pace, with a voice that takes as long as speech at 180 words a minute:
// Orca cuts what it is saying at every key it sees, so what a key changed must still be heard.
class HeardAtSpeakingPace : public HeardByOrca {
 protected:
  void SetUp() override { StartOrcaAndTableOnDraw(VoicePace::Spoken, kOrcaStart); }

  // What Orca said of the hand when asked with H, once said whole.
  std::string HandAskedFor() {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_h);
    const std::regex hand(kHandFact);
    EXPECT_TRUE(HeardSince(mark, hand)) << SaidSince(mark);
    return FirstMatch(SaidSince(mark), hand);
  }
};

// The deal's words are cut by the hold's key, and the hold's by the draw's; the draw says the card
// was kept and what the hand won.
TEST_F(HeardAtSpeakingPace, AHoldTwoSecondsAfterTheDealAndADrawAfterTwoAndAHalf) {
  const std::size_t mark = orca->Spoken().size();
  PressThenWait(session, XK_space, 2000ms);
  PressThenWait(session, XK_1, 2500ms);
  session.PressKey(XK_space);
  ASSERT_TRUE(HeardSince(mark, DrawKeeping(1))) << SaidSince(mark);
  const std::string draw = FirstMatch(SaidSince(mark), DrawKeeping(1));
  const std::vector<std::string> hand = CardsIn(HandAskedFor());
  ASSERT_EQ(hand.size(), 5u);
  EXPECT_EQ(CardsIn(draw).front(), hand.front()) << draw;
}

// Each key cuts what Orca was saying; the draw says all three kept cards.
TEST_F(HeardAtSpeakingPace, ThreeHoldsWithinThreeHundredMillisecondsOfTheDealThenTheDraw) {
  const std::size_t mark = orca->Spoken().size();
  PressThenWait(session, XK_space, 100ms);
  PressThenWait(session, XK_1, 100ms);
  PressThenWait(session, XK_2, 100ms);
  PressThenWait(session, XK_3, 100ms);
  session.PressKey(XK_space);
  ASSERT_TRUE(HeardSince(mark, DrawKeeping(3))) << SaidSince(mark);
  const std::vector<std::string> kept = CardsIn(FirstMatch(SaidSince(mark), DrawKeeping(3)));
  const std::vector<std::string> hand = CardsIn(HandAskedFor());
  ASSERT_EQ(hand.size(), 5u);
  EXPECT_EQ(std::vector(kept.begin(), kept.begin() + 3),
            std::vector(hand.begin(), hand.begin() + 3));
}

// Orca keeps only the last message of a quick burst of holds, and that one names all three.
TEST_F(HeardAtSpeakingPace, HoldsOfTheFirstThirdAndFifthCardsAHundredAndTwentyMillisecondsApart) {
  const std::size_t deal = orca->Spoken().size();
  const std::regex five(kCard + "(, " + kCard + "){4}");
  session.PressKey(XK_space);
  ASSERT_TRUE(HeardSince(deal, five)) << SaidSince(deal);
  const std::vector<std::string> cards = CardsIn(FirstMatch(SaidSince(deal), five));
  const std::size_t mark = orca->Spoken().size();
  PressThenWait(session, XK_1, 120ms);
  PressThenWait(session, XK_3, 120ms);
  session.PressKey(XK_5);
  EXPECT_TRUE(HeardSince(mark, std::regex(cards[4] + ", held; holding " + cards[0] + ", " +
                                          cards[2] + ", " + cards[4])))
      << SaidSince(mark);
}

// From bet 1 the ninth press makes bet 10 and the tenth changes nothing, but Orca cuts its
// speech for it all the same.
TEST_F(HeardAtSpeakingPace, TenPressesOfBetUpAHundredAndFiftyMillisecondsApartEndOnTheLastBet) {
  ASSERT_TRUE(Hears(XK_Tab, std::regex("BET UP" + kButton)));
  const std::size_t mark = orca->Spoken().size();
  for (int press = 0; press < 10; ++press) PressThenWait(session, XK_space, 150ms);
  EXPECT_TRUE(HeardSince(mark, std::regex("bet 10, credit 40"))) << SaidSince(mark);
}

TEST_F(HeardAtSpeakingPace, ChoosingSoundOffSaysItIsChecked) {
  const std::size_t mark = orca->Spoken().size();
  ASSERT_TRUE(ChooseWithTheMouse("options", ATSPI_ROLE_CHECK_BOX, "sound off"));
  // The table's news, or Orca's own word for the item as it takes its mark: either tells the
  // player the new state, and a busy machine may let the second cut the first short.
  EXPECT_TRUE(HeardSince(mark, std::regex("(Sound_OFF|sound off)( check box)? checked")))
      << SaidSince(mark);
}

// A player with Orca who asks the table for its facts; the voice writes at once.
class AskedOfOrca : public HeardByOrca {
 protected:
  void SetUp() override { StartOrcaAndTableOnDraw(VoicePace::Instant, kOrcaStart); }
};

TEST_F(AskedOfOrca, TheCreditTheHandThePaytableAndTheLastMessageAfterTheFirstDeal) {
  ASSERT_TRUE(Hears(XK_space, std::regex(kCard + "(, " + kCard + "){4}")));
  ASSERT_TRUE(Hears(XK_2, std::regex("(" + kCard + "), held; holding \\1")));
  EXPECT_TRUE(Hears(XK_r, std::regex("(" + kCard + "), held; holding \\1")));
  EXPECT_TRUE(Hears(XK_c, std::regex("credit 49, bet 1")));
  EXPECT_TRUE(Hears(XK_h, std::regex(kCard + " not held, " + kCard + " held, " + kCard +
                                     " not held, " + kCard + " not held, " + kCard + " not held")));
  const std::regex paytable(PaytableSpokenAt(1));
  EXPECT_TRUE(Hears(XK_p, paytable));
  // R says the last thing the table said, the answer to P here.
  EXPECT_TRUE(Hears(XK_r, paytable));
}

// A win of 20 or more, played for at bet 10, holding every card whose rank comes twice or more.
class CountUpOfOrca : public AskedOfOrca {
 protected:
  // Plays a round from DRAW's focus; its win, or nothing when the round could not be played.
  std::optional<int> PlayARoundAtBetTen() {
    if (!Hears(XK_Tab, std::regex("BET UP" + kButton))) return std::nullopt;
    const std::size_t bet = orca->Spoken().size();
    for (int press = 0; press < 9; ++press) PressThenWait(session, XK_space, 150ms);
    if (!HeardSince(bet, std::regex("bet 10, credit"))) return std::nullopt;
    if (!Hears(XK_Tab, std::regex("DRAW" + kButton), {XK_Shift_L})) return std::nullopt;
    const std::size_t deal = orca->Spoken().size();
    const std::regex five(kCard + "(, " + kCard + "){4}");
    session.PressKey(XK_space);
    if (!HeardSince(deal, five)) return std::nullopt;
    HoldEveryRankThatComesTwice(CardsIn(FirstMatch(SaidSince(deal), five)));
    const std::size_t draw = orca->Spoken().size();
    const std::regex drawn("(kept (none|" + kCards + ")\\.\\s+drew " + kCards +
                           "|kept all five cards)\\.\\s+" + kOutcome);
    session.PressKey(XK_space);
    if (!HeardSince(draw, drawn)) return std::nullopt;
    std::smatch parts;
    const std::string said = SaidSince(draw);
    std::regex_search(said, parts, drawn);
    return parts[parts.size() - 1].matched ? std::stoi(parts[parts.size() - 1].str()) : 0;
  }
  void HoldEveryRankThatComesTwice(const std::vector<std::string>& cards) {
    std::map<std::string, int> ranks;
    for (const std::string& card : cards) ++ranks[card.substr(0, card.find(' '))];
    for (std::size_t place = 0; place < cards.size(); ++place) {
      if (ranks[cards[place].substr(0, cards[place].find(' '))] >= 2) {
        session.PressKey(XK_1 + place);
      }
    }
  }
  // Ends a lost round: the next one, or on a locked table a new game chosen with the mouse, the
  // bet raised by a click on BET UP, and the keyboard taken back to DRAW.
  bool EndALostRound() {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(XK_space);
    if (!HeardSince(mark, std::regex("next round ready|no credits left"))) return false;
    if (SaidSince(mark).find("no credits left") == std::string::npos) return true;
    const std::size_t chosen = orca->Spoken().size();
    if (!ChooseWithTheMouse("game", ATSPI_ROLE_MENU_ITEM, "new game")) return false;
    if (!HeardSince(chosen, std::regex("new game, bet 1, credit 49"))) return false;
    const std::size_t click = orca->Spoken().size();
    const Rect client = session.ClientRect(table);
    const layout::Box betup = layout::kBetup.box;
    session.Click({client.x + Px(betup.left) + Px(betup.width) / 2,
                   client.Bottom() - kFeltHeight + Px(betup.top) + Px(betup.height) / 2});
    if (!HeardSince(click, std::regex("bet 2, credit 48"))) return false;
    return Hears(XK_Tab, std::regex("DRAW" + kButton), {XK_Shift_L});
  }
};

TEST_F(CountUpOfOrca, AWinOfTwentyOrMoreTellsAtItsStartHowManyCreditsCountUp) {
  // Held so, two pair or better comes about one round in six; sixty rounds without come less
  // than once in fifty thousand runs. A round takes some five seconds.
  constexpr int kMostRounds = 60;
  for (int round = 0; round < kMostRounds; ++round) {
    const std::optional<int> win = PlayARoundAtBetTen();
    ASSERT_TRUE(win) << "round " << round;
    if (*win < 20) {
      ASSERT_TRUE(EndALostRound()) << "round " << round;
      continue;
    }
    EXPECT_TRUE(Hears(XK_space, std::regex("counting up " + std::to_string(*win) +
                                           " credits, about [0-9]+ seconds")));
    return;
  }
  FAIL() << "no win of 20 or more in " << kMostRounds << " rounds";
}

}  // namespace
}  // namespace vortane::testing
