#pragma once

#include <QAccessibleWidget>

namespace vortane {

class CardPlace;

// What a screen reader finds at a card place: a check box named by the card shown, checked while
// the card is held, whose toggle and press actions are a press on the card.
class CardPlaceAccessible final : public QAccessibleWidget {
 public:
  explicit CardPlaceAccessible(CardPlace& place);

  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  QStringList keyBindingsForAction(const QString& action_name) const override;

 private:
  CardPlace& Place() const;
};

// Lets Qt give every card place the interface above. Needed before the first card place is made;
// later calls change nothing.
void OfferCardPlacesToScreenReaders();

// Tells a listening screen reader that the place was held or released.
void AnnounceHoldChange(CardPlace& place);

}  // namespace vortane
