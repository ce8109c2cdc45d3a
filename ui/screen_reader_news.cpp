#include "ui/screen_reader_news.h"

#include <QTimer>
#include <string>

namespace vortane {

ScreenReaderNews::ScreenReaderNews(QWidget& table, GameEvents& events)
    : events_(events), notice_(table), announcer_([this] { SayOnceTheEventIsOver(); }) {
  events_.Listen(announcer_);
}

ScreenReaderNews::~ScreenReaderNews() { events_.Forget(announcer_); }

// The announcer tells of its first words; the rest of the event adds to the same message.
void ScreenReaderNews::SayOnceTheEventIsOver() {
  QTimer::singleShot(0, &receiver_, [this] {
    const std::string message = announcer_.TakeMessage();
    if (!message.empty()) {
      notice_.Say(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
  });
}

}  // namespace vortane
