#include "ui/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QtGlobal>
#include <chrono>

namespace vortane {
namespace {

using std::chrono_literals::operator""ms;

// A screen reader asks for a line's name, role and state one after the other as it reads it.
constexpr auto kReadingTime = 2000ms;
// A line the screen reader passes over is not kept for ever either.
constexpr auto kUnreadTime = 30000ms;

class NoticeLineAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeLineAccessible(NoticeLine& line)
      : QAccessibleWidget(&line, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    auto* line = static_cast<NoticeLine*>(widget());
    if (t == QAccessible::Name && line->isVisible()) line->Read();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  auto* line = qobject_cast<NoticeLine*>(object);
  return line != nullptr ? new NoticeLineAccessible(*line) : nullptr;
}

void OfferNoticesToScreenReaders() {
  static const bool offered = [] {
    QAccessible::installFactory(&InterfaceOf);
    return true;
  }();
  static_cast<void>(offered);
}

bool stand_in_listens = false;

}  // namespace

bool ScreenReaderListens() { return stand_in_listens || QAccessible::isActive(); }

void StandInForAScreenReader(bool listening) { stand_in_listens = listening; }

NoticeLine::NoticeLine(QWidget& table, const QString& message) : QWidget(&table) {
  OfferNoticesToScreenReaders();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // One pixel in the corner, painting nothing: the cloth shows through.
  setGeometry(0, 0, 1, 1);
  setAccessibleName(message);
  QTimer::singleShot(kUnreadTime, this, &QObject::deleteLater);
  show();
}

void NoticeLine::Read() {
  if (read_) return;
  read_ = true;
  QTimer::singleShot(kReadingTime, this, &QObject::deleteLater);
}

// Qt announces from 6.8 on. Before, the nearest a screen reader reads whatever has the focus is a
// notification that shows.
void SpokenNotice::Say(const QString& message, Urgency urgency) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // From the window itself: a screen reader passes over quick events of a control that has not
  // the keyboard, as a hold right after the deal, but never over the window's own.
  QAccessibleAnnouncementEvent announcement(table_.window(), message);
  announcement.setPoliteness(urgency == Urgency::Assertive
                                 ? QAccessible::AnnouncementPoliteness::Assertive
                                 : QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  static_cast<void>(urgency);
  // Fast rounds would otherwise leave thousands of lines on the table that no one reads.
  if (ScreenReaderListens()) new NoticeLine(table_, message);
#endif
}

}  // namespace vortane
