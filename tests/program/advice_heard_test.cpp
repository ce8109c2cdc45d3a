#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/best_play.h"
#include "core/card_names.h"
#include "core/expected_credits.h"
#include "tests/support/game/shared_best_play.h"
#include "tests/support/servers/accessible_desktop.h"
#include "tests/support/servers/fixed_clock.h"

namespace vortane::testing {
namespace {

// A clock stopped at noon deals the same cards in every run.
constexpr int kNoon = 12 * 3600;

const std::string kFigure = "([0-9]+\\.[0-9]{2})";
const std::regex kAdvice("best: (.+?), expected " + kFigure + " credits; next: .+?, expected " +
                         kFigure + "; next: .+?, expected " + kFigure);
const std::regex kCost("you held nothing, expected " + kFigure +
                       "; (that was the best hold|best was .+?, expected " + kFigure +
                       "; that hold cost " + kFigure + " credits)");

CardCode CodeNamed(const std::string& name) {
  for (CardCode code = 0; code < kDeckSize; ++code) {
    if (CardName(code) == name) return code;
  }
  throw std::invalid_argument("no card " + name);
}

Hand HandNamed(const std::vector<std::string>& names) {
  if (names.size() != kTableSlots) throw std::invalid_argument("not five cards");
  Hand hand{};
  for (std::size_t place = 0; place < hand.size(); ++place) hand[place] = CodeNamed(names[place]);
  return hand;
}

std::vector<std::string> KeptNames(const Hand& hand, HoldMask held) {
  std::vector<std::string> kept;
  for (int place = 0; place < kTableSlots; ++place) {
    if ((held >> place) & 1) kept.push_back(CardName(hand[static_cast<std::size_t>(place)]));
  }
  return kept;
}

// What Orca says when the player asks for best play, at once, its speech written down.
class AdviceHeardFromOrca : public HeardByOrca {
 protected:
  void SetUp() override {
    StartOrcaAndTableOnDraw(VoicePace::Instant, kOrcaStart, ClockStoppedAt(kNoon));
  }
  // What Orca said after the key that matches the pattern, once it has said it.
  std::string HeardAfter(unsigned long key, const std::regex& pattern) {
    const std::size_t mark = orca->Spoken().size();
    session.PressKey(key);
    if (!HeardSince(mark, pattern)) return "<not heard: " + SaidSince(mark) + ">";
    return FirstMatch(SaidSince(mark), pattern);
  }
};

// Space deals, H names the cards, A names a hold whose expected win is the best of the 32, right
// after "expected"; after a draw that kept nothing, A tells what that cost against the best.
TEST_F(AdviceHeardFromOrca, NamesTheBestHoldWithItsExpectedWinAndAfterTheDrawWhatTheHoldCost) {
  ASSERT_TRUE(Hears(XK_space, std::regex(kCards)));
  const std::string cards = HeardAfter(XK_h, std::regex(kHandFact));
  const Hand dealt = HandNamed(CardsIn(cards));
  const HoldRanking ranking = SharedBestPlay().Rank(dealt, 1);
  const HoldValue best = BestOf(ranking);

  std::smatch advice;
  const std::string advised = HeardAfter(XK_a, kAdvice);
  ASSERT_TRUE(std::regex_match(advised, advice, kAdvice)) << advised;
  EXPECT_EQ(advice[2].str(), Hundredths(best.total, best.draws)) << advised;
  EXPECT_EQ(CardsIn(advice[1].str()), KeptNames(dealt, best.held)) << advised;

  ASSERT_TRUE(Hears(XK_space, std::regex("kept none\\.\\s+drew " + kCards)));
  std::smatch cost;
  const std::string judged = HeardAfter(XK_a, kCost);
  ASSERT_TRUE(std::regex_match(judged, cost, kCost)) << judged;
  const HoldValue& nothing = *std::ranges::find(ranking, HoldMask{0}, &HoldValue::held);
  EXPECT_EQ(cost[1].str(), Hundredths(nothing.total, nothing.draws));
  if (cost[3].matched) {
    EXPECT_EQ(cost[4].str(), Hundredths(InDrawUnits(best) - InDrawUnits(nothing), kDrawsMultiple));
  } else {
    EXPECT_EQ(InDrawUnits(best), InDrawUnits(nothing));
  }
}

}  // namespace
}  // namespace vortane::testing
