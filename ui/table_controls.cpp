/*
 * Builds the widgets of the table: cloth, outlines, pictures, card places and buttons. A card
 * place joins its card name and hold mark into one spoken name whenever either changes. A press
 * only emits Pressed; the mark itself changes when ShowHeld is called.
 */
#include "ui/table_controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/card_place_accessible.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/unspoken.h"

namespace vortane {

void SetSpokenName(QWidget& control, const QString& name) {
  if (control.accessibleName() != name) control.setAccessibleName(name);
}

// Promises Qt that painting covers every exposed pixel, so Qt skips the background; paintEvent
// must keep filling the whole event rectangle.
Felt::Felt(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Felt::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor(layout::kTableGreen));
}

Outline::Outline(QRect geometry, QWidget* parent) : QWidget(parent) {
  setGeometry(geometry);
  LeaveUnspoken(*this);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Four filled strips rather than a pen: a pen's line is centred on the pixel edge, so on a
  // high-density screen half of it would fall outside the frame and the rest shift inward.
  const QColor white(layout::kWhite);
  painter.fillRect(0, 0, width(), 1, white);
  painter.fillRect(0, height() - 1, width(), 1, white);
  painter.fillRect(0, 0, 1, height(), white);
  painter.fillRect(width() - 1, 0, 1, height(), white);
}

ImageView::ImageView(QRect geometry, QWidget* parent) : QLabel(parent) {
  setGeometry(geometry);
  setFocusPolicy(Qt::NoFocus);
}

void ImageView::Show(const QPixmap& picture) {
  setPixmap(picture);
  // Uses the logical size: a 142 by 192 pixmap of ratio 2 makes the label 71 by 96.
  resize(picture.deviceIndependentSize().toSize());
}

// Slots count from 0: slot 0 is "card place 1" with Key_1, slot 4 is "card place 5" with Key_5.
CardPlace::CardPlace(QRect geometry, int slot, QWidget* parent)
    : ImageView(geometry, parent),
      card_name_(QStringLiteral("card place %1").arg(slot + 1)),
      key_(Qt::Key_1 + slot) {
  // Comes before the naming, since setting a name can make Qt look up the widget's accessible
  // interface.
  OfferCardPlacesToScreenReaders();
  UpdateSpokenName();
}

void CardPlace::ShowCard(const QPixmap& picture, const QString& name) {
  Show(picture);
  card_name_ = name;
  UpdateSpokenName();
}

void CardPlace::ShowHeld(HoldMark held) {
  if (held == held_) return;
  held_ = held;
  // The name is renewed before the change is announced, so a reader asking in response gets the
  // new words.
  UpdateSpokenName();
  AnnounceHoldChange(*this);
}

QKeySequence CardPlace::Key() const { return QKeySequence(key_); }

void CardPlace::Press() { emit Pressed(); }

void CardPlace::UpdateSpokenName() {
  SetSpokenName(*this,
                held_ == HoldMark::Held ? card_name_ + QStringLiteral(", held") : card_name_);
}

void CardPlace::mousePressEvent(QMouseEvent* event) {
  // Accepting ends the press here instead of passing it to the parent.
  event->accept();
  Press();
}

TableButton::TableButton(const QString& text, QRect geometry, QWidget* parent)
    : FocusButton(text, parent) {
  setGeometry(geometry);
  setFont(SystemFont());
  setFocusPolicy(Qt::StrongFocus);
}

}  // namespace vortane
