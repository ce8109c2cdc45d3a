/*
 * Gives menus, bar titles and items accessible interfaces of their own, but only where words have
 * been stored on the action as a dynamic property. The factory looks for those words when Qt asks
 * it about an object and answers null where there are none, which leaves the object to Qt. A title
 * leads down to its menu and the menu to its items, while parent() leads back up. The words and
 * the factory need to be in place before Qt first makes a menu's interface, since Qt keeps the one
 * it made.
 */
#include "ui/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "ui/option_item_accessible.h"

namespace vortane {
namespace {

constexpr char kSpokenWords[] = "vortane_spoken_words";

QString SpokenWordsOf(const QAction& item) { return item.property(kSpokenWords).toString(); }
// An action never given words has no such property and reads as an empty string, so empty words
// count as none.
bool HasSpokenWords(const QAction& item) { return !SpokenWordsOf(item).isEmpty(); }

// The menu or the menu bar that shows the item, if any.
QWidget* OwnerOf(QAction& item) {
  for (QObject* owner : item.associatedObjects()) {
    if (qobject_cast<QMenu*>(owner) != nullptr || qobject_cast<QMenuBar*>(owner) != nullptr) {
      return static_cast<QWidget*>(owner);
    }
  }
  return nullptr;
}

// A menu with words of its own: its items are its children, plain items and check boxes alike.
class MenuAccessible final : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu& menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

  // Separators and hidden items are counted too, so that an index means the same here, in child()
  // and in indexOfChild().
  int childCount() const override { return static_cast<int>(Menu().actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> items = Menu().actions();
    if (index < 0 || index >= items.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(items.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr
               ? static_cast<int>(Menu().actions().indexOf(qobject_cast<QAction*>(child->object())))
               : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen readers give screen coordinates, while actionAt() expects the menu's own.
    QAction* item = Menu().actionAt(Menu().mapFromGlobal(QPoint(x, y)));
    return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
  }
  // The menu hangs under its title in the menu bar.
  QAccessibleInterface* parent() const override {
    // A menu opened without a title in a bar or another menu falls back to its widget parent.
    QAction* title = Menu().menuAction();
    return OwnerOf(*title) != nullptr ? QAccessible::queryAccessibleInterface(title)
                                      : QAccessibleWidget::parent();
  }

 private:
  QMenu& Menu() const { return *static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    // The words are looked up on the title's action, not on the menu, so one property decides for
    // both.
    return HasSpokenWords(*menu->menuAction()) ? new MenuAccessible(*menu) : nullptr;
  }
  auto* item = qobject_cast<QAction*>(object);
  if (item == nullptr || !HasSpokenWords(*item)) return nullptr;
  QWidget* owner = OwnerOf(*item);
  // An item that is not yet in a menu or bar gets no interface, because its place and state are
  // read from the owner.
  if (owner == nullptr) return nullptr;
  auto* menu = qobject_cast<QMenu*>(owner);
  // Only a checkable item inside a menu becomes a check box; one placed directly on the menu bar
  // stays a menu item.
  if (item->isCheckable() && menu != nullptr) return new OptionItemAccessible(*menu, *item);
  return new MenuItemAccessible(*owner, *item);
}

}  // namespace

void SpeakMenuItemAs(QAction& item, const QString& words) { item.setProperty(kSpokenWords, words); }

// The title's words first: naming the menu tells a screen reader, which asks for the menu then.
void SpeakMenuAs(QMenu& menu, const QString& words) {
  SpeakMenuItemAs(*menu.menuAction(), words);
  menu.setAccessibleName(words);
}

void OfferMenusToScreenReaders() {
  static const bool offered = [] {
    QAccessible::installFactory(&InterfaceOf);
    return true;
  }();
  static_cast<void>(offered);
}

MenuItemAccessible::MenuItemAccessible(QWidget& owner, QAction& item)
    : owner_(&owner), item_(&item) {}

// Both are QPointers, which turn null when the widget or action is destroyed, so an interface that
// outlives them can still be asked.
bool MenuItemAccessible::isValid() const { return owner_ && item_; }
QObject* MenuItemAccessible::object() const { return item_; }
QWindow* MenuItemAccessible::window() const {
  return owner_ ? owner_->window()->windowHandle() : nullptr;
}
QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(owner_);
}

// A title of the menu bar has its menu as its one child.
QAccessibleInterface* MenuItemAccessible::child(int index) const {
  // childCount() is 0 once the action is gone, so item_ is not followed when null.
  return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(item_->menu())
                                         : nullptr;
}
int MenuItemAccessible::childCount() const { return item_ && item_->menu() != nullptr ? 1 : 0; }
int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && childCount() == 1 && child->object() == item_->menu() ? 0 : -1;
}
QAccessibleInterface* MenuItemAccessible::childAt(int x, int y) const {
  QAccessibleInterface* menu = child(0);
  return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
  if (!item_) return {};
  if (t == QAccessible::Name) return SpokenWordsOf(*item_);
  if (t == QAccessible::Accelerator) return AccessKey();
  return {};
}

void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  QRect in_owner;
  if (auto* bar = qobject_cast<QMenuBar*>(owner_)) in_owner = bar->actionGeometry(item_);
  if (auto* menu = qobject_cast<QMenu*>(owner_)) in_owner = menu->actionGeometry(item_);
  // actionGeometry() is relative to the owner: an item at (4, 20) in a menu whose corner is at
  // (300, 200) on the screen is reported at (304, 220).
  return in_owner.translated(owner_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const { return QAccessible::MenuItem; }

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  state.invisible = !owner_->isVisible() || !item_->isVisible();
  // Actions never hold Qt's focus, so the owner's active action stands for it. The isValid() check
  // above matters here: a null item_ would equal a null active action and be reported as focused.
  QAction* active = nullptr;
  if (auto* bar = qobject_cast<QMenuBar*>(owner_)) active = bar->activeAction();
  if (auto* menu = qobject_cast<QMenu*>(owner_)) active = menu->activeAction();
  state.focusable = true;
  state.focused = active == item_;
  state.disabled = !item_->isEnabled();
  state.checked = item_->isChecked();
  return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast is needed because the class has two bases: a plain this, turned into void*, would
  // point at the wrong one.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (!item_) return {};
  return {item_->menu() != nullptr ? showMenuAction() : pressAction()};
}

// As the player's choice: an item is triggered, a title opens its menu or closes it again.
void MenuItemAccessible::doAction(const QString& action_name) {
  // actionNames() is virtual and offers a single name here, so a title refuses a press and a plain
  // item refuses to show a menu.
  if (!isValid() || !item_->isEnabled() || !actionNames().contains(action_name)) return;
  QMenu* menu = item_->menu();
  if (menu == nullptr) {
    item_->trigger();
  } else if (menu->isVisible()) {
    menu->hide();
  } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
    bar->setActiveAction(item_);
  }
}

// Asks the virtual actionNames(), so a check box answers with its key for both toggle and press.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& action_name) const {
  const QString key = AccessKey();
  if (key.isEmpty() || !actionNames().contains(action_name)) return {};
  return {key};
}

QString MenuItemAccessible::AccessKey() const {
  if (!isValid()) return {};
  // For NEW_GAME(&N) this is Alt+N, returned whole on the menu bar; in a menu, key() drops the
  // modifier and leaves N. A caption without an access letter gives an empty sequence.
  const QKeySequence with_alt = QKeySequence::mnemonic(item_->text());
  if (with_alt.isEmpty()) return {};
  if (qobject_cast<QMenuBar*>(owner_) != nullptr) return with_alt.toString();
  // In an open menu the letter alone chooses the item.
  return QKeySequence(with_alt[0].key()).toString();
}

}  // namespace vortane
