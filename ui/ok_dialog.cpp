#include "ui/ok_dialog.h"

#include <QKeyEvent>

namespace vortane {
namespace {

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

OkButton::OkButton(QWidget* parent) : QPushButton(QStringLiteral("OK"), parent) {
  setObjectName(QStringLiteral("Command1"));
  // A dialog would otherwise make its first button the default one, which Enter presses from
  // anywhere in the page.
  setAutoDefault(false);
  setDefault(false);
}

void OkButton::keyPressEvent(QKeyEvent* event) {
  // A button that is not a default one ignores Enter; ours takes it like Space.
  if (IsEnter(*event)) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

OkDialog::OkDialog(QWidget& table, const QString& caption, QSize client_area)
    : QDialog(&table), command1_(new OkButton(this)) {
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

}  // namespace vortane
