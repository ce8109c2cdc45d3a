#include "ui/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vortane {
namespace {

class NoticeLineAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeLineAccessible(NoticeLine& line)
      : QAccessibleWidget(&line, QAccessible::Notification) {}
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

}  // namespace

NoticeLine::NoticeLine(QWidget& table) : QWidget(&table) {
  OfferNoticesToScreenReaders();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // One pixel in the corner, painting nothing: the cloth shows through.
  setGeometry(0, 0, 1, 1);
  setAccessibleName(QStringLiteral("table news"));
  hide();
}

SpokenNotice::SpokenNotice(QWidget& table) {
  for (NoticeLine*& line : lines_) line = new NoticeLine(table);
}

void SpokenNotice::Say(const QString& message) {
  NoticeLine& line = *lines_[static_cast<std::size_t>(next_)];
  next_ = (next_ + 1) % kLines;
  line.hide();
  line.setAccessibleName(message);
  line.show();
}

}  // namespace vortane
