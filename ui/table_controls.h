#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QWidget>

#include "core/table_view.h"
#include "ui/focus_button.h"

class QMouseEvent;
class QPaintEvent;

namespace vortane {

// Gives a control the name a screen reader says for it. Qt announces every naming, so a name
// that stays the same is left alone and the listener hears only real changes.
void SetSpokenName(QWidget& control, const QString& name);

// The green cloth of the table, under every control.
class Felt final : public QWidget {
 public:
  explicit Felt(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A white rectangle outline one pixel wide with no fill; mouse presses go through it. A screen
// reader passes over it.
class Outline final : public QWidget {
 public:
  Outline(QRect geometry, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Shows a picture at the picture's own size. A press on it goes on to the table, which ignores it.
class ImageView : public QLabel {
 public:
  ImageView(QRect geometry, QWidget* parent);

  void Show(const QPixmap& picture);
};

// A card place: reports a press of any mouse button, with any modifier keys, so that any press
// on a card toggles its hold. Its key, 1 to 5 from left to right, and a screen reader's action
// press it too. A screen reader hears the card shown and whether it is held.
class CardPlace final : public ImageView {
  Q_OBJECT

 public:
  CardPlace(QRect geometry, int slot, QWidget* parent);

  void ShowCard(const QPixmap& picture, const QString& name);
  void ShowHeld(HoldMark held);
  HoldMark held() const { return held_; }
  // Wherever the focus is on the table, the key presses this place without taking the focus: the
  // table hands it here, a key held down once, as a mouse button held down presses once.
  QKeySequence Key() const;
  // One press, however it came: the mouse, the key or a screen reader.
  void Press();

 signals:
  void Pressed();

 protected:
  // The second press of a double click comes as a double click; Qt passes it on to here too,
  // so every press toggles.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void UpdateSpokenName();

  QString card_name_;
  HoldMark held_ = HoldMark::NotHeld;
  int key_;
};

// A button of the table at its place, in the table's font, reached by Tab and by a click.
class TableButton final : public FocusButton {
 public:
  TableButton(const QString& text, QRect geometry, QWidget* parent);
};

}  // namespace vortane
