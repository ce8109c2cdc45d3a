/*
 * Shows a card place to screen readers as a check box. Once the factory is installed, Qt asks
 * InterfaceOf for the interface; state() reads the hold mark from the place at each query and
 * doAction() goes through the place's own Press(), so no second record of the hold can drift from
 * it.
 */
#include "ui/card_place_accessible.h"

#include <QAccessible>

#include "ui/table_controls.h"

namespace vortane {
namespace {

bool IsHoldAction(const QString& action_name) {
  return action_name == QAccessibleActionInterface::toggleAction() ||
         action_name == QAccessibleActionInterface::pressAction();
}

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  auto* place = qobject_cast<CardPlace*>(object);
  // Null for any other object leaves it to Qt's other factories.
  return place != nullptr ? new CardPlaceAccessible(*place) : nullptr;
}

}  // namespace

CardPlaceAccessible::CardPlaceAccessible(CardPlace& place)
    : QAccessibleWidget(&place, QAccessible::CheckBox) {}

// The cast holds because the constructor hands the base nothing but a CardPlace.
CardPlace& CardPlaceAccessible::Place() const { return *static_cast<CardPlace*>(widget()); }

QAccessible::State CardPlaceAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = Place().held() == HoldMark::Held;
  return state;
}

// Toggle is what a screen reader offers for a check box, press what the mouse does to a card.
QStringList CardPlaceAccessible::actionNames() const {
  return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
}

void CardPlaceAccessible::doAction(const QString& action_name) {
  if (IsHoldAction(action_name)) Place().Press();
}

QStringList CardPlaceAccessible::keyBindingsForAction(const QString& action_name) const {
  if (!IsHoldAction(action_name)) return {};
  return {Place().Key().toString(QKeySequence::NativeText)};
}

void OfferCardPlacesToScreenReaders() {
  static const bool offered = [] {
    QAccessible::installFactory(&InterfaceOf);
    return true;
  }();
  static_cast<void>(offered);
}

void AnnounceHoldChange(CardPlace& place) {
  QAccessible::State changed;
  // The bit names the state that changed, not its new value, so it is set for a release too.
  changed.checked = true;
  QAccessibleStateChangeEvent event(&place, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vortane
