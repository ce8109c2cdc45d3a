#pragma once

#include "ui/menu_item_accessible.h"

class QAction;
class QMenu;

namespace vortane {

// What a screen reader finds at a checkable item of a menu, such as the two options: a check box
// named by the item's words, checked while the item carries its mark, which choosing the item
// toggles. Qt's own menu item says "checked" but never that it could be, so a screen reader would
// say nothing of an option that is off.
class OptionItemAccessible final : public MenuItemAccessible {
 public:
  OptionItemAccessible(QMenu& menu, QAction& item);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
};

// Tells a listening screen reader whenever the item's mark changes, as a check box does; a
// reader that keeps what it was told would otherwise go on saying the old state.
void AnnounceMarkChanges(QAction& item);

}  // namespace vortane
