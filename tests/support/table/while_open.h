#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace vortane::testing {

// Opening a page blocks in its modal loop, so the page is inspected from a zero timer inside that
// loop; a page still open afterwards is closed so that `open` returns. Gives the page that was
// seen, which is null again once the page has been destroyed.
inline QPointer<QDialog> WhileOpen(const std::function<void()>& open,
                                   const std::function<void(QDialog&)>& inspect) {
  QPointer<QDialog> page;
  QTimer inside_loop;
  inside_loop.setSingleShot(true);
  QObject::connect(&inside_loop, &QTimer::timeout, [&] {
    page = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (page == nullptr) {
      ADD_FAILURE() << "no modal page is open";
      return;
    }
    inspect(*page);
    if (page != nullptr && page->isVisible()) page->close();
  });
  inside_loop.start(0);
  open();
  return page;
}

}  // namespace vortane::testing
