/*
 * Checks that a card code gets the English name of its rank and suit, that no two cards share a
 * name, and that a code outside the deck throws.
 */
#include "core/card_names.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>

namespace vortane {
namespace {

struct NameCase {
  CardCode code;
  const char* name;
};

TEST(CardName, SaysTheRankThenTheSuitOfTheCode) {
  // Each suit takes thirteen codes, ace first: 37 is 2 * 13 + 11, the twelfth card of the third
  // suit.
  const std::array<NameCase, 10> cases = {{
      {0, "ace of clubs"},
      {1, "two of clubs"},
      {12, "king of clubs"},
      {13, "ace of diamonds"},
      {22, "ten of diamonds"},
      {23, "jack of diamonds"},
      {37, "queen of hearts"},
      {30, "five of hearts"},
      {47, "nine of spades"},
      {51, "king of spades"},
  }};
  for (const NameCase& card : cases) {
    SCOPED_TRACE(card.code);
    EXPECT_EQ(CardName(card.code), card.name);
  }
}

TEST(CardName, GivesEachCardOfTheDeckItsOwnName) {
  std::set<std::string> names;
  for (CardCode code = 0; code < kDeckSize; ++code) names.insert(CardName(code));
  // The set drops duplicates, so two cards with one name would leave it short.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kDeckSize));
}

TEST(CardName, RefusesACodeThatIsNoCard) {
  for (CardCode code : {CardCode{-1}, CardCode{kDeckSize}, EmptySlot}) {
    SCOPED_TRACE(code);
    EXPECT_THROW(CardName(code), std::out_of_range);
  }
}

}  // namespace
}  // namespace vortane
