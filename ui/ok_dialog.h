#pragma once

#include <QDialog>

#include "ui/focus_button.h"

class QKeyEvent;
class QScreen;

namespace vortane {

// A page that its OK button, its close box and its system menu all close the same way, by
// closing the window; Escape leaves it open. The button holds the focus when the page opens.
class OkDialog : public QDialog {
 public:
  OkDialog(QWidget& table, const QString& caption, QSize client_area);

  FocusButton& Command1() { return *command1_; }

  // Places the page on the table's screen, shows it modal to the program and returns when it has
  // closed, with the keyboard back on the table.
  void Run();

 protected:
  // Where the page's outer top-left corner belongs on the table's screen, given its outer size.
  virtual QPoint OuterPlace(const QScreen& screen, QSize outer) = 0;

  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPoint PlaceOnScreen(const QScreen& screen, QSize outer);

  QWidget& table_;
  FocusButton* command1_;
};

}  // namespace vortane
