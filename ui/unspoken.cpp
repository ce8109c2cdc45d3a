/*
 * Marked widgets get an accessibility interface with empty text and an invisible state, supplied
 * by a factory that looks for a dynamic property on each widget it is asked about.
 */
#include "ui/unspoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vortane {
namespace {

constexpr char kUnspoken[] = "vortane_unspoken";

class UnspokenAccessible final : public QAccessibleWidget {
 public:
  explicit UnspokenAccessible(QWidget& control) : QAccessibleWidget(&control) {}

  QString text(QAccessible::Text /*t*/) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  auto* control = qobject_cast<QWidget*>(object);
  // Null for an unmarked control leaves Qt to find its ordinary interface elsewhere.
  return control != nullptr && control->property(kUnspoken).toBool()
             ? new UnspokenAccessible(*control)
             : nullptr;
}

}  // namespace

void LeaveUnspoken(QWidget& control) {
  static const bool offered = [] {
    QAccessible::installFactory(&InterfaceOf);
    return true;
  }();
  static_cast<void>(offered);
  // The mark has to be set before the next query, since InterfaceOf reads it only when an
  // interface is being made.
  control.setProperty(kUnspoken, true);
  // Qt keeps the first interface it made for a control, which may be the ordinary one.
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&control)));
}

}  // namespace vortane
