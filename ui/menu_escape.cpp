#include "ui/menu_escape.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <utility>

namespace vortane {
namespace {

class EscapeOutOfMenu final : public QObject {
 public:
  EscapeOutOfMenu(QMenu& menu, std::function<void()> give_back)
      : QObject(&menu), menu_(menu), give_back_(std::move(give_back)) {
    menu.installEventFilter(this);
  }

  bool eventFilter(QObject* /*menu*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape) {
      return false;
    }
    menu_.hide();
    // The menu bar lets go of the keyboard, and of its lit title, as the table takes it.
    give_back_();
    return true;
  }

 private:
  QMenu& menu_;
  std::function<void()> give_back_;
};

}  // namespace

void GiveKeyboardBackAtEscape(QMenu& menu, std::function<void()> give_back) {
  new EscapeOutOfMenu(menu, std::move(give_back));
}

}  // namespace vortane
