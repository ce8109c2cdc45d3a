#include "ui/focus_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/contrast.h"

namespace vortane {
namespace {

// Three pixels, one more than the least a frame seen at a glance needs.
constexpr int kFrameWidth = 3;

}  // namespace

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

// The frame lies over the button's own edge, between its face and whatever is around it.
void FocusButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const QColor colour = InkThatStandsOutFrom(palette().color(QPalette::Button));
  const QRect all = rect();
  painter.fillRect(QRect(all.left(), all.top(), all.width(), kFrameWidth), colour);
  painter.fillRect(QRect(all.left(), all.bottom() - kFrameWidth + 1, all.width(), kFrameWidth),
                   colour);
  painter.fillRect(QRect(all.left(), all.top(), kFrameWidth, all.height()), colour);
  painter.fillRect(QRect(all.right() - kFrameWidth + 1, all.top(), kFrameWidth, all.height()),
                   colour);
}

}  // namespace vortane
