#pragma once

#include <QPushButton>

class QKeyEvent;

namespace vortane {

// A push button that is never a default one: Enter and Return press it only while it has the
// focus, just as Space does. Qt's own non-default button would ignore Enter altogether.
class FocusButton : public QPushButton {
 public:
  FocusButton(const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vortane
