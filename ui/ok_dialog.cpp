#include "ui/ok_dialog.h"

#include <QKeyEvent>

#include "ui/centre_on_screen.h"

namespace vortane {

OkDialog::OkDialog(QWidget& table, const QString& caption, QSize client_area)
    : QDialog(&table), command1_(new FocusButton(QStringLiteral("OK"), this)) {
  command1_->setObjectName(QStringLiteral("Command1"));
  setWindowTitle(caption);
  resize(client_area);
  connect(command1_, &QPushButton::clicked, this, &QWidget::close);
  command1_->setFocus();
  // The platform window is made at once, so that the frame around it is known to the placing.
  create();
}

void OkDialog::keyPressEvent(QKeyEvent* event) {
  // Escape does not close the page: only OK, the close box and the system menu do.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void OkDialog::Run() {
  PlaceOnScreen();
  exec();
}

void OkDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  PlaceAgainOnceFrameIsKnown();
}

void OkDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceAgainOnceFrameIsKnown();
}

void OkDialog::PlaceOnScreen() {
  frame_known_ = FrameIsKnown(*this);
  Place();
}

// A window manager tells the size of its frame only once the page is on screen; a page placed
// without it is placed again, once, when the frame is known.
void OkDialog::PlaceAgainOnceFrameIsKnown() {
  if (!frame_known_ && FrameIsKnown(*this)) PlaceOnScreen();
}

}  // namespace vortane
