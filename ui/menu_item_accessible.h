#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace vortane {

// Gives an item of a menu the words a screen reader says for it, as "new game" for NEW_GAME(&N):
// a voice would read the caption's underscore and bracketed letter as written. The caption stays
// as the game shows it.
void SpeakMenuItemAs(QAction& item, const QString& words);
// The same for a menu, both its title in the menu bar and the open menu; its items are found as
// its children whatever their kind, where Qt's own menu finds only plain items.
void SpeakMenuAs(QMenu& menu, const QString& words);

// What a screen reader finds at an item of a menu or a title of the menu bar that has words of
// its own: those words, and its access letter as the key that chooses it, Alt with the letter on
// the menu bar, the letter alone in an open menu.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The owner is the menu or the menu bar that shows the item.
  MenuItemAccessible(QWidget& owner, QAction& item);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  QStringList keyBindingsForAction(const QString& action_name) const override;

 protected:
  QWidget* owner() const { return owner_; }
  QAction* item() const { return item_; }

 private:
  // Empty where the item has no access letter.
  QString AccessKey() const;

  QPointer<QWidget> owner_;
  QPointer<QAction> item_;
};

// Lets Qt give every menu and item that has words of its own the interface above, or that of a
// check box (option_item_accessible.h) for a checkable item. Needed before a screen reader first
// looks into the menus; later calls change nothing.
void OfferMenusToScreenReaders();

}  // namespace vortane
