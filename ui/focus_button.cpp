#include "ui/focus_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace vortane {
namespace {

// Three pixels, one more than the least a frame seen at a glance needs.
constexpr int kFrameWidth = 3;

// The share of white light a colour gives, as the contrast of text and its ground is reckoned.
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// Black on a light face, white on a dark one; either stands out more than 4:1 from the face,
// and from the table's green around the button.
QColor FrameColourOn(const QColor& face) {
  constexpr double kEvenContrast = 0.179;  // where black and white stand out alike
  return RelativeLuminance(face) > kEvenContrast ? QColor(Qt::black) : QColor(Qt::white);
}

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
  const QColor colour = FrameColourOn(palette().color(QPalette::Button));
  const QRect all = rect();
  painter.fillRect(QRect(all.left(), all.top(), all.width(), kFrameWidth), colour);
  painter.fillRect(QRect(all.left(), all.bottom() - kFrameWidth + 1, all.width(), kFrameWidth),
                   colour);
  painter.fillRect(QRect(all.left(), all.top(), kFrameWidth, all.height()), colour);
  painter.fillRect(QRect(all.right() - kFrameWidth + 1, all.top(), kFrameWidth, all.height()),
                   colour);
}

}  // namespace vortane
