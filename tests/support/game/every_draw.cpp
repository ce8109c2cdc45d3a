/*
 * Works out a hold's worth by brute force: it lists the deck without the table's cards, puts each
 * combination of them into the places not held, and adds up hand classes, wins and draws.
 */
#include "tests/support/game/every_draw.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/evaluator.h"

namespace vortane::testing {

EveryDraw DrawEveryCard(const Hand& cards, HoldMask held, std::int16_t bet) {
  // The five cards must be distinct codes of the deck, so that exactly 47 remain to fill this
  // array.
  std::array<CardCode, kDeckSize - kTableSlots> deck{};
  int left = 0;
  for (CardCode code = 0; code < kDeckSize; ++code) {
    if (std::ranges::find(cards, code) == cards.end())
      deck[static_cast<std::size_t>(left++)] = code;
  }
  // A set bit keeps its place: held 0b00101 keeps 0 and 2, so open begins 1, 3, 4 and replaced is
  // 3.
  std::array<std::size_t, kTableSlots> open{};
  int replaced = 0;
  for (int place = 0; place < kTableSlots; ++place) {
    if (((held >> place) & 1) == 0)
      open[static_cast<std::size_t>(replaced++)] = static_cast<std::size_t>(place);
  }
  EveryDraw every{{held, 0, 0}, {}};
  Hand hand = cards;
  // The combinations of `replaced` cards of the deck, in increasing order.
  std::array<int, kTableSlots> pick{};
  for (int i = 0; i < replaced; ++i) pick[static_cast<std::size_t>(i)] = i;
  // The body runs before the end is tested, so holding all five still counts one draw.
  while (true) {
    for (int i = 0; i < replaced; ++i) {
      hand[open[static_cast<std::size_t>(i)]] =
          deck[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)])];
    }
    const HandResult result = Classify(hand);
    ++every.outcomes[static_cast<std::size_t>(result)];
    const std::optional<int> row = RowOf(result);
    if (row && Pays(result)) every.value.total += std::int64_t{RowFor(*row).multiplier} * bet;
    ++every.value.draws;
    // Finds the last pick that can still rise. With 47 cards and 3 replaced the limits are 44, 45,
    // 46, so {5, 45, 46} moves on to {6, 7, 8}.
    int i = replaced - 1;
    while (i >= 0 && pick[static_cast<std::size_t>(i)] == left - replaced + i) --i;
    if (i < 0) break;
    ++pick[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < replaced; ++j) {
      pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
    }
  }
  return every;
}

}  // namespace vortane::testing
