/*
 * Puts card codes and amounts into English words: a code is split into rank and suit, each an
 * index into a table of names.
 */
#include "core/card_names.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace vortane {
namespace {

// Indexed by Rank and by Suit.
constexpr std::array<std::string_view, kRanksPerSuit> kRankNames = {
    "ace",   "two",  "three", "four", "five",  "six", "seven",
    "eight", "nine", "ten",   "jack", "queen", "king"};
constexpr std::array<std::string_view, 4> kSuitNames = {"clubs", "diamonds", "hearts", "spades"};

}  // namespace

std::string CardName(CardCode code) {
  // Must precede the lookups, which check nothing: EmptySlot, 99, would give suit 7, past the four
  // names.
  if (code < 0 || code >= kDeckSize) throw std::out_of_range("no card " + std::to_string(code));
  std::string name(kRankNames[static_cast<std::size_t>(RankOf(code))]);
  name += " of ";
  name += kSuitNames[static_cast<std::size_t>(SuitOf(code))];
  return name;
}

std::string CardList(std::span<const CardCode> cards) {
  std::string list;
  for (CardCode card : cards) {
    // Empty only before the first card, as no name is empty.
    if (!list.empty()) list += ", ";
    list += CardName(card);
  }
  return list;
}

std::string Count(std::int64_t n, std::string_view one, std::string_view many) {
  // Zero and negative numbers take the plural.
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace vortane
