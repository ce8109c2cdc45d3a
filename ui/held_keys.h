#pragma once

#include <QElapsedTimer>
#include <QObject>

class QEvent;
class QEventLoop;
class QWindow;

namespace vortane {

// While a screen reader listens, the toolkit holds every key pressed on a page until the screen
// reader has heard it, and only then hands it on to the page's window. A key still held when the
// page closes would be lost, and the toolkit would never free it: a player who closes the help
// page with Return and deals with Space at once would see no deal. So the keys pressed on a page
// are followed while it is open, and once it has closed it waits until each is handed on (at most
// as long as the toolkit waits on the screen reader), and gives those to the table.
class HeldKeys : public QObject {
 public:
  HeldKeys(QWindow& page, QWindow& table);

  // Once the page has closed: returns when no key pressed on it can still be held.
  void HandOnToTheTable();

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  bool OnPage(const QObject* target) const;

  QWindow& page_;
  QWindow& table_;
  // Keys pressed on the page that went to the screen reader and have not come back yet.
  int held_ = 0;
  QElapsedTimer since_last_held_;
  QEventLoop* waiting_ = nullptr;
  bool closed_ = false;
};

}  // namespace vortane
