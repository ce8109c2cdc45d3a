#pragma once

#include <QDialog>

#include "ui/focus_button.h"

class QKeyEvent;
class QMoveEvent;
class QScreen;
class QShowEvent;

namespace vortane {

// A page that its OK button, its close box and its system menu all close the same way, by
// closing the window; Escape leaves it open. The button holds the focus when the page opens.
class OkDialog : public QDialog {
 public:
  OkDialog(QWidget& table, const QString& caption, QSize client_area);

  FocusButton& Command1() { return *command1_; }

  // Places the page, shows it modal to the program and returns when it has closed.
  void Run();

 protected:
  // Where the page's outer top-left corner belongs on the screen, given its outer size.
  virtual QPoint OuterPlace(const QScreen& screen, QSize outer) = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceOnScreen();
  void PlaceAgainOnceFrameIsKnown();

  FocusButton* command1_;
  bool frame_known_ = false;
};

}  // namespace vortane
