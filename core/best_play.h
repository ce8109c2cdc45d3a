#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <numeric>
#include <thread>

#include "core/card.h"
#include "core/session.h"

namespace vortane {

// Which of the five places a hold keeps: bit i is place i, 0 the leftmost.
using HoldMask = std::uint8_t;
inline constexpr int kHoldCount = 32;

// The exact expected win of one hold at the bet: total / draws credits.
struct HoldValue {
  HoldMask held;
  std::int64_t total;  // credits won over all equally likely draws, at the bet
  std::int64_t draws;  // how many draws there are: C(47, cards replaced)

  friend bool operator==(const HoldValue&, const HoldValue&) = default;
};

inline constexpr int kSuitCount = 4;
inline constexpr int kUnseenCards = kDeckSize - kTableSlots;

// C(47, replaced): how many draws a hold has that replaces that many cards.
constexpr std::int64_t DrawsReplacing(int replaced) {
  std::int64_t draws = 1;
  for (int i = 0; i < replaced; ++i) draws = draws * (kUnseenCards - i) / (i + 1);
  return draws;
}

// A multiple of every hold's draws: expected wins over it are integers, to add and compare.
constexpr std::int64_t DrawsMultiple() {
  std::int64_t multiple = 1;
  for (int replaced = 0; replaced <= kTableSlots; ++replaced) {
    multiple = std::lcm(multiple, DrawsReplacing(replaced));
  }
  return multiple;
}
inline constexpr std::int64_t kDrawsMultiple = DrawsMultiple();

// All 32 holds, best first. Holds of equal expected win (equal fractions total / draws) are put
// in one order: the hold that keeps fewer cards first; among those that keep as many, the one
// whose kept places, read from the left, come first (the first place in which they differ is
// kept by that hold): so with a tie between keeping place 0 and place 3 and keeping places 1
// and 2, keeping places 0 and 3 comes first.
using HoldRanking = std::array<HoldValue, kHoldCount>;

// Whether hold a goes before hold b when their expected wins are equal, by the rule above.
constexpr bool KeptPlacesComeFirst(HoldMask a, HoldMask b) {
  int kept_a = 0;
  int kept_b = 0;
  for (int place = 0; place < kTableSlots; ++place) {
    kept_a += (a >> place) & 1;
    kept_b += (b >> place) & 1;
  }
  if (kept_a != kept_b) return kept_a < kept_b;
  for (int place = 0; place < kTableSlots; ++place) {
    const int bit = 1 << place;
    if ((a & bit) != (b & bit)) return (a & bit) != 0;
  }
  return false;
}

// How many of a hold's draws end in each class of hand, indexed by HandResult.
inline constexpr int kHandResults = kPaytableRows + 1;  // NoHand and a result per row
using FinalHands = std::array<std::int64_t, kHandResults>;

struct BestPlayTables;

// The best play of the five cards on the table, five different card codes: the expected win of
// every hold, the draw coming uniformly from the 47 cards not on the table, as the game draws.
class BestPlay {
 public:
  BestPlay();  // starts building whatever it precomputes on a thread of its own; returns at once
  ~BestPlay();
  BestPlay(const BestPlay&) = delete;
  BestPlay& operator=(const BestPlay&) = delete;

  // Thread-safe, const; waits for the tables only if they are not built yet.
  HoldRanking Rank(const Hand& cards, std::int16_t bet) const;
  // How the draws of the hold end, class by class. Thread-safe, const, waits as Rank does.
  FinalHands Outcomes(const Hand& cards, HoldMask held) const;

 private:
  const BestPlayTables& Tables() const;

  std::unique_ptr<BestPlayTables> tables_;
  std::atomic<bool> built_{false};
  std::thread builder_;
};

}  // namespace vortane
