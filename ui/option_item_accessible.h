#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace vortane {

// What a screen reader finds at a checkable item of a menu, such as the two options: a check box
// named by the item, checked while the item carries its mark, which choosing the item toggles.
// Qt's own menu item says "checked" but never that it could be, so a screen reader would say
// nothing of an option that is off.
class OptionItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  OptionItemAccessible(QMenu& menu, QAction& item);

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

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> item_;
};

// Lets Qt give every checkable item of a menu the interface above. Needed before a screen reader
// first looks into the menu; later calls change nothing.
void OfferOptionItemsToScreenReaders();

// Tells a listening screen reader whenever the item's mark changes, as a check box does; a
// reader that keeps what it was told would otherwise go on saying the old state.
void AnnounceMarkChanges(QAction& item);

}  // namespace vortane
