#pragma once

#include <QDialog>
#include <QPushButton>

class QKeyEvent;
class QMoveEvent;
class QShowEvent;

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

  // Places the page, shows it modal to the program and returns when it has closed.
  void Run();

 protected:
  // Moves the page to its place on the screen by its outer frame.
  virtual void Place() = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool FrameKnown() const;
  void PlaceOnScreen();
  void PlaceAgainOnceFrameIsKnown();

  OkButton* command1_;
  bool frame_known_ = false;
};

}  // namespace vortane
