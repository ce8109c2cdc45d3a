#include "ui/table_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/fonts.h"
#include "ui/layout.h"

namespace vortane {

Felt::Felt(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Felt::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor(layout::kTableGreen));
}

Outline::Outline(QRect geometry, QWidget* parent) : QWidget(parent) {
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(layout::kWhite));
  // A one-pixel pen around a rect one pixel smaller lands on the widget's last column and row.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ImageView::ImageView(QRect geometry, QWidget* parent) : QLabel(parent) {
  setGeometry(geometry);
  setFocusPolicy(Qt::NoFocus);
}

void ImageView::Show(const QPixmap& picture) {
  setPixmap(picture);
  resize(picture.deviceIndependentSize().toSize());
}

void CardPlace::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit Pressed();
}

TableButton::TableButton(const QString& text, QRect geometry, QWidget* parent)
    : QPushButton(text, parent) {
  setGeometry(geometry);
  setFont(SystemFont());
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void TableButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace vortane
