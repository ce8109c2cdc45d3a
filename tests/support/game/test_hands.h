#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/paytable.h"
#include "core/session.h"

namespace vortane::testing {

// A hand the tests deal, named as a player names it, and the class of hand it makes. Codes: suit
// = code / 13 (clubs, diamonds, hearts, spades), rank = code % 13 (ace, two, ..., king).
struct NamedHand {
  std::string_view name;
  Hand cards;
  HandResult makes;
};

// One hand of each class, in the order of the classes, so that a test of "any hand of this row"
// takes it from here rather than writing its cards out again.
inline constexpr std::array<NamedHand, kPaytableRows + 1> kHandOfEachClass = {{
    {"ace, three, five, seven, nine of mixed suits", {0, 15, 30, 45, 8}, HandResult::NoHand},
    {"a royal flush in hearts", {35, 36, 37, 38, 26}, HandResult::RoyalFlush},
    {"a straight flush, nine to king of spades", {47, 48, 49, 50, 51}, HandResult::StraightFlush},
    {"four sevens", {6, 19, 32, 45, 1}, HandResult::FourOfAKind},
    {"kings full of fours", {12, 25, 38, 42, 3}, HandResult::FullHouse},
    {"a flush in clubs", {1, 4, 8, 10, 12}, HandResult::Flush},
    {"a straight, nine to king", {8, 22, 36, 50, 12}, HandResult::Straight},
    {"three kings", {12, 25, 38, 42, 8}, HandResult::ThreeOfAKind},
    {"twos and nines", {1, 14, 34, 47, 0}, HandResult::TwoPair},
    {"a pair of twos", {1, 14, 30, 47, 10}, HandResult::OnePair},
}};

constexpr const NamedHand& HandThatMakes(HandResult result) {
  return kHandOfEachClass[static_cast<std::size_t>(result)];
}

// The hand of the class that a paytable row pays for.
constexpr const NamedHand& HandOfRow(int row) { return HandThatMakes(RowFor(row).hand); }

// Each class's hand stands at its own class's place.
constexpr bool EachHandStandsAtItsClass() {
  for (std::size_t i = 0; i < kHandOfEachClass.size(); ++i) {
    if (static_cast<std::size_t>(kHandOfEachClass[i].makes) != i) return false;
  }
  return true;
}
static_assert(EachHandStandsAtItsClass());

// A pair that no table pays for, at the first two places, and three odd cards: a deal that
// stands for "any one pair", and that a draw of two fives makes two pair.
inline constexpr NamedHand kPairOfTwosFirst = {
    "a pair of twos, then the five of clubs, nine of hearts and king of spades",
    {1, 14, 4, 34, 51},
    HandResult::OnePair};

inline std::vector<CardCode> CardsOf(const NamedHand& hand) {
  return {hand.cards.begin(), hand.cards.end()};
}

}  // namespace vortane::testing
