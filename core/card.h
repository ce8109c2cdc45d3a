#pragma once

#include <cstdint>

namespace vortane {

// A card of the 52-card deck: suit = code / 13, rank index = code % 13.
using CardCode = std::int16_t;

// Marks a hand slot that holds no card; it never equals a card code, so it never blocks a pick.
inline constexpr CardCode EmptySlot = 99;
inline constexpr int kDeckSize = 52;
inline constexpr int kRanksPerSuit = 13;

enum class Suit : std::int8_t { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// Rank index 0 is the ace, 1..9 the two to the ten, 10 jack, 11 queen, 12 king.
enum class Rank : std::int8_t {
  Ace = 0,
  Two,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Ten,
  Jack,
  Queen,
  King
};

constexpr Suit SuitOf(CardCode code) { return static_cast<Suit>(code / kRanksPerSuit); }
constexpr Rank RankOf(CardCode code) { return static_cast<Rank>(code % kRanksPerSuit); }
constexpr CardCode CodeOf(Suit suit, Rank rank) {
  return static_cast<CardCode>(static_cast<int>(suit) * kRanksPerSuit + static_cast<int>(rank));
}
constexpr bool IsRed(CardCode code) {
  return SuitOf(code) == Suit::Diamonds || SuitOf(code) == Suit::Hearts;
}

}  // namespace vortane
