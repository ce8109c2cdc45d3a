#include "ui/ok_dialog.h"

#include <QKeyEvent>
#include <QScreen>

#include "ui/centre_on_screen.h"
#include "desktop/window_frame.h"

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

// The page goes to its own place, unless that would leave part of it off the screen, where its
// lower lines or its OK could not be reached.
void OkDialog::PlaceOnScreen() {
  frame_known_ = FrameIsKnown(*this);
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameMargins(*this);
  const QSize outer = size().grownBy(frame);
  const QRect placed(OuterPlace(*screen, outer), outer);
  MoveOuterTopLeft(*this, KeptOnScreen(placed, screen->availableGeometry()), frame);
}

// A window manager tells the size of its frame only once the page is on screen; a page placed
// without it is placed again, once, when the frame is known.
void OkDialog::PlaceAgainOnceFrameIsKnown() {
  if (!frame_known_ && FrameIsKnown(*this)) PlaceOnScreen();
}

}  // namespace vortane
