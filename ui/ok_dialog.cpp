#include "ui/ok_dialog.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <optional>

#include "desktop/frame_placement.h"
#include "desktop/keyboard_focus.h"
#include "desktop/window_frame.h"
#include "ui/centre_on_screen.h"
#include "ui/held_keys.h"

namespace vortane {

OkDialog::OkDialog(QWidget& table, const QString& caption, QSize client_area)
    : QDialog(&table), table_(table), command1_(new FocusButton(QStringLiteral("OK"), this)) {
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
  std::optional<FramePlacement> placement;
  if (const QScreen* screen = table_.screen()) {
    placement.emplace(
        *windowHandle(), [this, screen](QSize outer) { return PlaceOnScreen(*screen, outer); },
        MoveClientOf(*this));
    // Until the window manager tells the page's own frame, the table's is the best guess.
    placement->Place(KnownFrameMargins(*table_.windowHandle()).value_or(QMargins()));
  }
  HeldKeys held_keys(*windowHandle(), *table_.windowHandle());
  exec();
  held_keys.HandOnToTheTable();
  TakeKeyboardWithoutWindowManager(*table_.windowHandle());
  TakeBackKeyboardAfterPage(*table_.windowHandle());
}

// The page goes to its own place, unless that would leave part of it off the screen, where its
// lower lines or its OK could not be reached.
QPoint OkDialog::PlaceOnScreen(const QScreen& screen, QSize outer) {
  return KeptOnScreen(QRect(OuterPlace(screen, outer), outer), screen.availableGeometry());
}

}  // namespace vortane
