/*
 * Swallows an Alt press at the table's window while a popup is open or when the event did not come
 * from the window system; other events, Alt's release included, pass.
 */
#include "ui/menu_alt_key.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>

namespace vortane {
namespace {

class LateAltKeeper final : public QObject {
 public:
  explicit LateAltKeeper(QWindow& table) : QObject(&table) { table.installEventFilter(this); }

  bool eventFilter(QObject* /*table*/, QEvent* event) override {
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt &&
           (QApplication::activePopupWidget() != nullptr || !event->spontaneous());
  }
};

}  // namespace

// The window is the filter's parent and deletes it.
void KeepMenusOpenAtALateAlt(QWindow& table) { new LateAltKeeper(table); }

}  // namespace vortane
