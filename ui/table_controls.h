#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace vortane {

// The green cloth of the table, under every control.
class Felt final : public QWidget {
 public:
  explicit Felt(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A white rectangle outline one pixel wide with no fill; mouse presses go through it.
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
// on a card toggles its hold.
class CardPlace final : public ImageView {
  Q_OBJECT

 public:
  using ImageView::ImageView;

 signals:
  void Pressed();

 protected:
  // The second press of a double click comes as a double click; Qt passes it on to here too,
  // so every press toggles.
  void mousePressEvent(QMouseEvent* event) override;
};

// A push button that is never a default button, so Enter, like Space, acts only on the button
// that has the focus.
class TableButton final : public QPushButton {
 public:
  TableButton(const QString& text, QRect geometry, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vortane
