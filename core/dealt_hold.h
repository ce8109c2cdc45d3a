#pragma once

#include <vector>

#include "core/best_play.h"
#include "core/session.h"
#include "core/table_view.h"

namespace vortane {

// The hand a round dealt and the places held since, as the round's events tell them: what best
// play is asked about, before the draw and after it, when the table shows other cards.
class DealtHold {
 public:
  void Dealt(const Hand& cards) {
    cards_ = cards;
    held_ = 0;
  }
  void Changed(int slot, HoldMark mark) {
    const auto place = static_cast<HoldMask>(1u << slot);
    switch (mark) {
      case HoldMark::Held:
        held_ |= place;
        return;
      case HoldMark::NotHeld:
        held_ &= static_cast<HoldMask>(~place);
        return;
    }
  }

  const Hand& cards() const { return cards_; }
  HoldMask held() const { return held_; }
  // The cards a hold keeps of the hand dealt, left to right; the hold made unless another is
  // named.
  std::vector<CardCode> Kept(HoldMask hold) const {
    std::vector<CardCode> kept;
    for (int place = 0; place < kTableSlots; ++place) {
      if ((hold >> place) & 1) kept.push_back(cards_[static_cast<std::size_t>(place)]);
    }
    return kept;
  }
  std::vector<CardCode> Kept() const { return Kept(held_); }

 private:
  Hand cards_{};
  HoldMask held_ = 0;
};

}  // namespace vortane
