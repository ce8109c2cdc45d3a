#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/card.h"

namespace vortane {

// A card as a screen reader says it, in English: "ace of clubs", "ten of diamonds". Throws
// std::out_of_range for a code that is no card of the deck.
std::string CardName(CardCode code);
// Cards as a screen reader says them in a list, in the order given: "ace of clubs, king of
// clubs".
std::string CardList(std::span<const CardCode> cards);
// A number of things as said: "1 credit", "3 credits".
std::string Count(std::int64_t n, std::string_view one, std::string_view many);

}  // namespace vortane
