#include "ui/held_keys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace vortane {
namespace {

// The toolkit waits a tenth of a second for the screen reader's answer to each key, then hands
// it on anyway; the rest leaves room for a loaded machine to deliver it.
constexpr std::chrono::milliseconds kLongestHold{250};

bool IsKey(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

}  // namespace

// Filters the whole program's events, from a filter made after the toolkit's own for the screen
// reader, so it sees each key before the toolkit takes it.
HeldKeys::HeldKeys(QWindow& page, QWindow& table) : page_(page), table_(table) {
  QCoreApplication::instance()->installEventFilter(this);
}

// A key of the window system comes to the page's window first. Taken by the toolkit for the
// screen reader, it comes back later to that window from the toolkit; not taken, it goes on at
// once to the page's control.
bool HeldKeys::eventFilter(QObject* target, QEvent* event) {
  if (!IsKey(*event)) return false;
  if (event->spontaneous()) {
    if (target == &page_ && QAccessible::isActive()) {
      ++held_;
      since_last_held_.start();
    } else if (held_ > 0 && target != &page_ && OnPage(target)) {
      --held_;
    }
    return false;
  }
  if (target != &page_) return false;
  if (held_ > 0) --held_;
  if (waiting_ != nullptr && held_ == 0) waiting_->quit();
  if (!closed_ && page_.isVisible()) return false;
  QCoreApplication::postEvent(&table_, static_cast<QKeyEvent*>(event)->clone());
  return true;
}

bool HeldKeys::OnPage(const QObject* target) const {
  const auto* widget = qobject_cast<const QWidget*>(target);
  return widget != nullptr && widget->window()->windowHandle() == &page_;
}

void HeldKeys::HandOnToTheTable() {
  closed_ = true;
  const std::chrono::milliseconds left =
      kLongestHold -
      std::chrono::milliseconds(since_last_held_.isValid() ? since_last_held_.elapsed() : 0);
  // A key the screen reader kept for itself never comes back: the wait then runs out.
  if (held_ > 0 && left.count() > 0) {
    QEventLoop waiting;
    waiting_ = &waiting;
    QTimer::singleShot(left, &waiting, &QEventLoop::quit);
    waiting.exec();
    waiting_ = nullptr;
  }
  // What the toolkit handed on at the last moment is still on its way to the page.
  QCoreApplication::sendPostedEvents(&page_);
}

}  // namespace vortane
