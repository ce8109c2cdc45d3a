#include "ui/screen_reader_news.h"

#include <string>
#include <utility>

namespace vortane {

ScreenReaderNews::ScreenReaderNews(QWidget& table, GameEvents& events)
    : events_(events),
      notice_(table),
      announcer_([this](TableAnnouncer::Settling settling) { SayOnceTheEventIsOver(settling); }) {
  take_.setSingleShot(true);
  QObject::connect(&take_, &QTimer::timeout, [this] {
    const std::string message = announcer_.TakeMessage();
    const Urgency urgency = urgent_.Take() ? Urgency::Assertive : Urgency::Polite;
    if (!message.empty()) {
      notice_.Say(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                  urgency);
    }
  });
  events_.Listen(announcer_);
  events_.Listen(urgent_);
}

ScreenReaderNews::~ScreenReaderNews() {
  events_.Forget(urgent_);
  events_.Forget(announcer_);
}

// Through the announcer, so that R says them again.
void ScreenReaderNews::Say(const QString& message) {
  announcer_.SayOwnWords(message.toStdString());
}

// The announcer tells of its first words and of a bet still settling; the rest of the event
// adds to the same message, and each call starts the wait afresh.
void ScreenReaderNews::SayOnceTheEventIsOver(TableAnnouncer::Settling settling) {
  take_.start(settling);
}

// What the player waits for after DRAW: the cards dealt, and what the draw brought and won; and
// the news of a new game.
void ScreenReaderNews::UrgentEvents::HandDealt(const Hand& /*cards*/, HandResult /*made*/) {
  came_ = true;
}

void ScreenReaderNews::UrgentEvents::HandDrawn(const std::vector<CardCode>& /*drawn*/,
                                               HandResult /*made*/, std::int32_t /*win*/) {
  came_ = true;
}

// A new game is chosen from a menu, and the keyboard's return to the table as the menu closes
// would otherwise cut its news short.
void ScreenReaderNews::UrgentEvents::NewGame(std::int16_t /*bet*/, std::int64_t /*credit*/,
                                             CountUp /*count_up*/) {
  came_ = true;
}

bool ScreenReaderNews::UrgentEvents::Take() { return std::exchange(came_, false); }

}  // namespace vortane
