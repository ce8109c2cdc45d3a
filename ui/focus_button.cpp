#include "ui/focus_button.h"

#include <QKeyEvent>

namespace vortane {

FocusButton::FocusButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  // A dialog would otherwise make its first button the default one, which Enter presses from
  // anywhere in the window.
  setAutoDefault(false);
  setDefault(false);
}

void FocusButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace vortane
