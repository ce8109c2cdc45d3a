#pragma once

#include <QDialog>
#include <QPushButton>

class QKeyEvent;

namespace vortane {

// The OK button of the version and help pages. It is never a default button, so Enter presses
// it only while it has the focus, just as Space does.
class OkButton final : public QPushButton {
 public:
  explicit OkButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A page that its OK button, its close box and its system menu all close the same way, by
// closing the window; Escape leaves it open. The button holds the focus when the page opens.
class OkDialog : public QDialog {
 public:
  OkDialog(QWidget& table, const QString& caption, QSize client_area);

  OkButton& Command1() { return *command1_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  OkButton* command1_;
};

}  // namespace vortane
