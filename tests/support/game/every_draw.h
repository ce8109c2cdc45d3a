#pragma once

#include "core/best_play.h"
#include "core/session.h"

namespace vortane::testing {

// What a hold of the five cards brings over every draw of the cards it lets go from the 47 not on
// the table, each draw classified: the plain count the best play's sums must equal.
struct EveryDraw {
  HoldValue value;      // at the bet
  FinalHands outcomes;  // the draws ending in each class of hand
};

EveryDraw DrawEveryCard(const Hand& cards, HoldMask held, std::int16_t bet);

}  // namespace vortane::testing
