/*
 * Checks dealing, drawing and showing cards with a scripted generator and a fixed clock. The
 * script lists each pick in order, those thrown away included, so a test decides exactly which
 * picks collide. Of the ten slots, the first five are the cards on the table and the last five
 * keep the discards of the draw.
 */
#include "core/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/support/game/recording_view.h"
#include "tests/support/game/scripted_random.h"

namespace vortane {
namespace {

using testing::FixedClock;
using testing::ScriptedRandom;

class CardsTest : public ::testing::Test {
 protected:
  // The picks must be queued before the deal, which uses them up as it goes.
  void Deal(const std::vector<CardCode>& codes) {
    random.Add(codes);
    cards.DealHand();
  }
  void Draw(const std::vector<CardCode>& codes) {
    random.Add(codes);
    cards.DrawCards();
  }
  std::vector<CardCode> Slots() const { return {session.HandSlot.begin(), session.HandSlot.end()}; }

  GameSession session;
  RecordingView view;
  ScriptedRandom random;
  FixedClock clock;
  Cards cards{session, view, random, clock};
};

TEST_F(CardsTest, DealClearsTheHoldsWithTheirMarkersThenShowsFiveCardsInSlotOrder) {
  session.HoldFlag = {1, 1, 0, 1, 0};
  // Fills all ten slots with an old card, so that a slot the deal forgets to empty would show.
  session.HandSlot.fill(7);
  Deal({36, 0, 51, 22, 9});

  EXPECT_EQ(Slots(), (std::vector<CardCode>{36, 0, 51, 22, 9, EmptySlot, EmptySlot, EmptySlot,
                                            EmptySlot, EmptySlot}));
  EXPECT_EQ(session.HoldFlag, (std::array<std::int16_t, 5>{}));
  // Only the slots that were held get a marker call; slots 2 and 4 get none.
  EXPECT_TRUE(view.LogIs({"ShowHoldMarker(0,no)", "ShowHoldMarker(1,no)", "ShowHoldMarker(3,no)",
                          "ShowCardFace(0,36)", "ShowCardFace(1,0)", "ShowCardFace(2,51)",
                          "ShowCardFace(3,22)", "ShowCardFace(4,9)"}));
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(CardsTest, EveryAttemptReseedsFromTheTimeOfDayRetriesIncluded) {
  // Slot 2 collides twice before 40 is accepted.
  Deal({1, 2, 1, 2, 40, 3, 4});
  // Five cards accepted and two picks thrown away make seven attempts, each with its own reseed
  // and its own reading of the clock.
  EXPECT_EQ(random.reseeds().size(), 7u);
  EXPECT_EQ(clock.reads(), 7);
  EXPECT_TRUE(std::all_of(random.reseeds().begin(), random.reseeds().end(),
                          [&](float seed) { return seed == clock.SecondsSinceMidnight(); }));
  EXPECT_EQ(Slots()[2], 40);
}

TEST_F(CardsTest, DealingASlotCollidesOnlyWithTheLowerSlots) {
  // The table still holds the last round's cards: they do not block the deal.
  session.HandSlot = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  Deal({9, 8, 7, 6, 5});
  EXPECT_EQ(Slots(), (std::vector<CardCode>{9, 8, 7, 6, 5, EmptySlot, EmptySlot, EmptySlot,
                                            EmptySlot, EmptySlot}));
  // One reseed for each card: no pick was thrown away, though all five codes lay on the old table.
  EXPECT_EQ(random.reseeds().size(), 5u);
}

TEST_F(CardsTest, DrawWithNothingHeldReplacesAllAndKeepsTheDiscardsInSlotOrder) {
  Deal({10, 11, 12, 13, 14});
  view.ClearLog();
  // Slot 0 first meets its own outgoing card and a card still on the table, slot 1 the card
  // just discarded from slot 0: each is thrown away and drawn again.
  Draw({10, 12, 20, 10, 21, 22, 23, 24});

  // Each discard goes five places up from where it lay: the 10 from slot 0 is now in slot 5, the
  // 14 from slot 4 in slot 9.
  EXPECT_EQ(Slots(), (std::vector<CardCode>{20, 21, 22, 23, 24, 10, 11, 12, 13, 14}));
  EXPECT_TRUE(view.LogIs({"ShowCardFace(0,20)", "ShowCardFace(1,21)", "ShowCardFace(2,22)",
                          "ShowCardFace(3,23)", "ShowCardFace(4,24)"}));
}

TEST_F(CardsTest, DrawReplacesOnlyTheSlotsNotHeld) {
  Deal({10, 11, 12, 13, 14});
  session.HoldFlag = {0, 1, 0, 1, 0};
  view.ClearLog();
  Draw({30, 31, 32});

  // A held card leaves its discard place empty: slots 1 and 3 are held, so slots 6 and 8 stay
  // EmptySlot.
  EXPECT_EQ(Slots(), (std::vector<CardCode>{30, 11, 31, 13, 32, 10, EmptySlot, 12, EmptySlot, 14}));
  EXPECT_TRUE(view.LogIs({"ShowCardFace(0,30)", "ShowCardFace(2,31)", "ShowCardFace(4,32)"}));
}

TEST_F(CardsTest, DrawWithAllHeldPicksNothingAndShowsNothing) {
  Deal({10, 11, 12, 13, 14});
  session.HoldFlag = {1, 1, 1, 1, 2};  // any value but 0 holds
  const auto before = Slots();
  view.ClearLog();
  // The deal has already reseeded, so the draw is judged by whether the count grows.
  const auto reseeds = random.reseeds().size();
  cards.DrawCards();

  EXPECT_EQ(Slots(), before);
  EXPECT_TRUE(view.log().empty());
  EXPECT_EQ(random.reseeds().size(), reseeds);
}

TEST_F(CardsTest, TheExtremeGeneratorValuesGiveTheFirstAndLastCard) {
  // The largest float below 1. It must still give card 51: rounding up to 52 would run past the
  // deck.
  const float below_one = std::nextafter(1.0f, 0.0f);
  // Given as raw values here rather than as card codes, so that both ends of the generator's range
  // are met exactly.
  random = ScriptedRandom({0.0f, below_one, 0.5f, 0.25f, 0.75f});
  cards.DealHand();
  EXPECT_EQ(Slots()[0], 0);
  EXPECT_EQ(Slots()[1], 51);
}

TEST_F(CardsTest, ShowCardBacksTurnsTheFivePlacesFaceDownAndChangesNothingElse) {
  Deal({10, 11, 12, 13, 14});
  view.ClearLog();
  const auto before = Slots();
  cards.ShowCardBacks();
  EXPECT_TRUE(view.LogIs({"ShowCardBack(0)", "ShowCardBack(1)", "ShowCardBack(2)",
                          "ShowCardBack(3)", "ShowCardBack(4)"}));
  EXPECT_EQ(Slots(), before);
}

TEST(CardCode, SuitAndRankFollowTheCode) {
  struct Case {
    CardCode code;
    Suit suit;
    Rank rank;
  };
  // The list takes in the first and last cards of suits, such as 12 and 13 or 38 and 39, where a
  // slip by one would change the suit as well as the rank.
  const Case cases[] = {{0, Suit::Clubs, Rank::Ace},     {9, Suit::Clubs, Rank::Ten},
                        {12, Suit::Clubs, Rank::King},   {13, Suit::Diamonds, Rank::Ace},
                        {22, Suit::Diamonds, Rank::Ten}, {36, Suit::Hearts, Rank::Jack},
                        {38, Suit::Hearts, Rank::King},  {39, Suit::Spades, Rank::Ace},
                        {47, Suit::Spades, Rank::Nine},  {51, Suit::Spades, Rank::King}};
  for (const Case& c : cases) {
    EXPECT_EQ(SuitOf(c.code), c.suit) << c.code;
    EXPECT_EQ(RankOf(c.code), c.rank) << c.code;
    // The way back must give the same code, so the two directions cannot drift apart.
    EXPECT_EQ(CodeOf(c.suit, c.rank), c.code);
  }
}

}  // namespace
}  // namespace vortane
