/*
 * Gives screen readers an interface for menus made up of check boxes and for the items in them.
 * InterfaceOf picks the interface: OptionMenuAccessible for the menu, OptionItemAccessible for an
 * item. The two find each other by asking Qt for the interface of the other's object, so both must
 * accept the same menus. State is read from the QAction at each query, and an action on an item
 * triggers that QAction, whose toggled signal AnnounceMarkChanges turns into an event.
 */
#include "ui/option_item_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace vortane {
namespace {

// An action can be attached to several objects, such as a menu and a tool bar; the first menu
// counts. Null when it is in no menu.
QMenu* MenuOf(QAction& item) {
  for (QObject* owner : item.associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
  }
  return nullptr;
}

// A menu of options, each item checkable. Qt's own menu finds only its own kind of item among
// its children, so a menu of check boxes has an interface of its own that knows them.
bool IsOptionMenu(const QMenu& menu) {
  const QList<QAction*> items = menu.actions();
  // The test for emptiness is needed because all_of is true for an empty list. One item that is
  // not checkable, a separator too, rules the whole menu out.
  return !items.isEmpty() &&
         std::all_of(items.begin(), items.end(), [](QAction* item) { return item->isCheckable(); });
}

class OptionMenuAccessible final : public QAccessibleWidget {
 public:
  explicit OptionMenuAccessible(QMenu& menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

  int childCount() const override { return static_cast<int>(Menu().actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> items = Menu().actions();
    // An index outside the list gives null, as at() must not be called with one.
    if (index < 0 || index >= items.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(items.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An object that is no QAction casts to null, which is not in the list, so the result is -1.
    return child != nullptr
               ? static_cast<int>(Menu().actions().indexOf(qobject_cast<QAction*>(child->object())))
               : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen readers ask in screen coordinates, actionAt() expects the menu's own.
    QAction* item = Menu().actionAt(Menu().mapFromGlobal(QPoint(x, y)));
    return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
  }
  // The menu hangs under its title in the menu bar, as every other menu does.
  QAccessibleInterface* parent() const override {
    QAction* title = Menu().menuAction();
    for (QObject* owner : title->associatedObjects()) {
      auto* bar = qobject_cast<QMenuBar*>(owner);
      if (bar == nullptr) continue;
      QAccessibleInterface* bar_interface = QAccessible::queryAccessibleInterface(bar);
      // The parent is the title's entry in the bar, not the bar itself: for the third title,
      // indexOf gives 2 and child(2) is the entry. A menu that is in no menu bar falls through to
      // the widget's ordinary parent.
      return bar_interface->child(static_cast<int>(bar->actions().indexOf(title)));
    }
    return QAccessibleWidget::parent();
  }

 private:
  QMenu& Menu() const { return *static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    return IsOptionMenu(*menu) ? new OptionMenuAccessible(*menu) : nullptr;
  }
  auto* item = qobject_cast<QAction*>(object);
  if (item == nullptr || !item->isCheckable()) return nullptr;
  QMenu* menu = MenuOf(*item);
  // The item's menu must pass the same test as above; otherwise the item would name a parent that
  // does not list it as a child.
  return menu != nullptr && IsOptionMenu(*menu) ? new OptionItemAccessible(*menu, *item) : nullptr;
}

bool IsToggle(const QString& action_name) {
  return action_name == QAccessibleActionInterface::toggleAction() ||
         action_name == QAccessibleActionInterface::pressAction();
}

}  // namespace

OptionItemAccessible::OptionItemAccessible(QMenu& menu, QAction& item)
    : menu_(&menu), item_(&item) {}

bool OptionItemAccessible::isValid() const { return menu_ && item_; }
QObject* OptionItemAccessible::object() const { return item_; }
QWindow* OptionItemAccessible::window() const { return menu_ ? menu_->windowHandle() : nullptr; }
QAccessibleInterface* OptionItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu_);
}
QAccessibleInterface* OptionItemAccessible::child(int) const { return nullptr; }
int OptionItemAccessible::childCount() const { return 0; }
int OptionItemAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }
QAccessibleInterface* OptionItemAccessible::childAt(int, int) const { return nullptr; }

QString OptionItemAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name && item_ ? item_->text() : QString();
}

void OptionItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect OptionItemAccessible::rect() const {
  if (!isValid()) return {};
  const QRect in_menu = menu_->actionGeometry(item_);
  // actionGeometry() counts from the menu's corner, the result from the screen's. An item at (0,
  // 24) in a menu at (100, 50) is reported at (100, 74).
  return in_menu.translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role OptionItemAccessible::role() const { return QAccessible::CheckBox; }

QAccessible::State OptionItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  state.checkable = true;
  state.checked = item_->isChecked();
  state.focusable = true;
  // A QAction takes no keyboard focus of its own, so the menu's highlighted item stands for the
  // focused one.
  state.focused = menu_->activeAction() == item_;
  state.invisible = !menu_->isVisible();
  state.disabled = !item_->isEnabled();
  return state;
}

void* OptionItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the caller gets a bare void* and reads it as a QAccessibleActionInterface,
  // so it must point to that base and not to the start of the object.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList OptionItemAccessible::actionNames() const {
  return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
}

// As a click on the item: the option's own handler sets the mark.
void OptionItemAccessible::doAction(const QString& action_name) {
  if (IsToggle(action_name) && item_) item_->trigger();
}

QStringList OptionItemAccessible::keyBindingsForAction(const QString&) const { return {}; }

void AnnounceMarkChanges(QAction& item) {
  // The item is sender and context at once, so the connection ends with it and the captured
  // reference cannot outlive it. toggled also comes when code sets the mark, so those changes are
  // announced too.
  QObject::connect(&item, &QAction::toggled, &item, [&item] {
    QAccessible::State changed;
    // Marks which state changed, so it is true for unchecking as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(&item, changed);
    QAccessible::updateAccessibility(&event);
  });
}

void OfferOptionItemsToScreenReaders() {
  // The static's initialiser runs once, so later calls do not install the factory again.
  static const bool offered = [] {
    QAccessible::installFactory(&InterfaceOf);
    return true;
  }();
  static_cast<void>(offered);
}

}  // namespace vortane
