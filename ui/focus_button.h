#pragma once

#include <QPushButton>

class QKeyEvent;
class QPaintEvent;

namespace vortane {

// A push button that is never a default one: Enter and Return press it only while it has the
// focus, just as Space does. Qt's own non-default button would ignore Enter altogether. Since
// those keys act on it, it shows that it has the focus from the first moment, not only once the
// player has pressed Tab, and by a frame seen at a glance: two pixels and more, black or white,
// whichever stands out from its face, where a style draws a faint line of one.
class FocusButton : public QPushButton {
 public:
  FocusButton(const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vortane
