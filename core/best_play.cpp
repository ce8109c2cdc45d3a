#include "core/best_play.h"

#include <algorithm>
#include <optional>

#include "core/evaluator.h"

namespace vortane {
namespace {

std::int64_t PayAtBetOne(HandResult result) {
  const std::optional<int> row = RowOf(result);
  if (!row || !Pays(result)) return 0;
  return RowFor(*row).multiplier;
}

// Every draw for the hold, from the cards not on the table, each classified.
HoldValue EnumerateDraws(const Hand& cards, HoldMask held, std::int16_t bet) {
  std::array<CardCode, kDeckSize - kTableSlots> deck{};
  int left = 0;
  for (CardCode code = 0; code < kDeckSize; ++code) {
    if (std::ranges::find(cards, code) == cards.end())
      deck[static_cast<std::size_t>(left++)] = code;
  }
  Hand hand = cards;
  std::array<int, kTableSlots> open{};
  int replaced = 0;
  for (int place = 0; place < kTableSlots; ++place) {
    if (((held >> place) & 1) == 0) open[static_cast<std::size_t>(replaced++)] = place;
  }
  HoldValue value{held, 0, 0};
  // Walks the combinations of `replaced` deck cards in increasing order.
  std::array<int, kTableSlots> pick{};
  for (int i = 0; i < replaced; ++i) pick[static_cast<std::size_t>(i)] = i;
  while (true) {
    for (int i = 0; i < replaced; ++i) {
      hand[static_cast<std::size_t>(open[static_cast<std::size_t>(i)])] =
          deck[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)])];
    }
    value.total += PayAtBetOne(Classify(hand)) * bet;
    ++value.draws;
    int i = replaced - 1;
    while (i >= 0 && pick[static_cast<std::size_t>(i)] == left - replaced + i) --i;
    if (i < 0) break;
    ++pick[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < replaced; ++j) {
      pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
    }
  }
  return value;
}

}  // namespace

BestPlay::BestPlay() = default;
BestPlay::~BestPlay() = default;

HoldRanking BestPlay::Rank(const Hand& cards, std::int16_t bet) const {
  HoldRanking ranking{};
  for (int held = 0; held < kHoldCount; ++held) {
    ranking[static_cast<std::size_t>(held)] =
        EnumerateDraws(cards, static_cast<HoldMask>(held), bet);
  }
  std::ranges::sort(ranking, [](const HoldValue& a, const HoldValue& b) {
    // At most 50000 * C(47, 5) * C(47, 5): well inside 64 bits.
    const std::int64_t left = a.total * b.draws;
    const std::int64_t right = b.total * a.draws;
    if (left != right) return left > right;
    return KeptPlacesComeFirst(a.held, b.held);
  });
  return ranking;
}

}  // namespace vortane
