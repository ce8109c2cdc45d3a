#include "ui/screen_reader_news.h"

#include <string>

namespace vortane {

ScreenReaderNews::ScreenReaderNews(QWidget& table, GameEvents& events)
    : events_(events),
      notice_(table),
      announcer_([this](TableAnnouncer::Settling settling) { SayOnceTheEventIsOver(settling); }) {
  take_.setSingleShot(true);
  QObject::connect(&take_, &QTimer::timeout, [this] {
    const std::string message = announcer_.TakeMessage();
    if (!message.empty()) {
      notice_.Say(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
  });
  events_.Listen(announcer_);
}

ScreenReaderNews::~ScreenReaderNews() { events_.Forget(announcer_); }

// The announcer tells of its first words and of a bet still settling; the rest of the event
// adds to the same message, and each call starts the wait afresh.
void ScreenReaderNews::SayOnceTheEventIsOver(TableAnnouncer::Settling settling) {
  take_.start(settling);
}

}  // namespace vortane
