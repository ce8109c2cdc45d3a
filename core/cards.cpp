#include "core/cards.h"

namespace vortane {

void Cards::PickCard() {
  do {
    random_.Reseed(clock_.SecondsSinceMidnight());
    const double r = random_.Next();
    session_.PickedCard = static_cast<CardCode>(kDeckSize * r);
  } while (IsOnTable(session_.PickedCard));
}

bool Cards::IsOnTable(CardCode code) const {
  for (int k = 0; k <= session_.PickScanLimit; ++k) {
    if (session_.HandSlot[k] == code) return true;
  }
  return false;
}

void Cards::DealHand() {
  session_.HandSlot.fill(EmptySlot);
  ReleaseHolds();
  for (int slot = 0; slot < kTableSlots; ++slot) {
    session_.PickScanLimit = static_cast<std::int16_t>(slot);
    PickCard();
    session_.HandSlot[slot] = session_.PickedCard;
    view_.ShowCardFace(slot, session_.PickedCard);
  }
}

void Cards::ReleaseHolds() {
  for (int slot = 0; slot < kTableSlots; ++slot) {
    if (session_.HoldFlag[slot] == 0) continue;
    session_.HoldFlag[slot] = 0;
    // A marker left from a hand that NEW_GAME broke off would claim a card the draw replaces.
    view_.ShowHoldMarker(slot, HoldMark::NotHeld);
  }
}

void Cards::DrawCards() {
  for (int slot = 0; slot < kTableSlots; ++slot) {
    if (session_.HoldFlag[slot] != 0) continue;
    session_.PickScanLimit = kHandSlots - 1;
    // The pick comes while the outgoing card is still in its slot, so it cannot come back.
    PickCard();
    session_.HandSlot[slot + kTableSlots] = session_.HandSlot[slot];
    session_.HandSlot[slot] = session_.PickedCard;
    view_.ShowCardFace(slot, session_.PickedCard);
  }
}

void Cards::ShowCardBacks() {
  for (int slot = 0; slot < kTableSlots; ++slot) view_.ShowCardBack(slot);
}

}  // namespace vortane
