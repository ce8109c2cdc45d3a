#include "ui/focus_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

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

void FocusButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  // Styles draw the focus only after keyboard navigation; for this button every focus counts.
  if (hasFocus()) option->state |= QStyle::State_KeyboardFocusChange;
}

}  // namespace vortane
