/*
 * Presents a checkable menu item as a check box, taking its words, place and access key from the
 * base class and changing only role, state and actions.
 */
#include "ui/option_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

namespace vortane {
namespace {

bool IsToggle(const QString& action_name) {
  return action_name == QAccessibleActionInterface::toggleAction() ||
         action_name == QAccessibleActionInterface::pressAction();
}

}  // namespace

OptionItemAccessible::OptionItemAccessible(QMenu& menu, QAction& item)
    : MenuItemAccessible(menu, item) {}

QAccessible::Role OptionItemAccessible::role() const { return QAccessible::CheckBox; }

QAccessible::State OptionItemAccessible::state() const {
  QAccessible::State state = MenuItemAccessible::state();
  state.checkable = true;
  return state;
}

QStringList OptionItemAccessible::actionNames() const {
  return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
}

// As a click on the item: the option's own handler sets the mark.
void OptionItemAccessible::doAction(const QString& action_name) {
  // The item is null once its action has been destroyed. Triggering a disabled action does
  // nothing, so that needs no check here.
  if (IsToggle(action_name) && item() != nullptr) item()->trigger();
}

void AnnounceMarkChanges(QAction& item) {
  // With the item as context, the connection ends with it and the captured reference cannot
  // outlive it.
  QObject::connect(&item, &QAction::toggled, &item, [&item] {
    QAccessible::State changed;
    // This names the flag that changed, not its new value, so it is true for unchecking as well;
    // the value comes from state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(&item, changed);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace vortane
