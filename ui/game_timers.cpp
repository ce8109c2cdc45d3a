#include "ui/game_timers.h"

#include "core/enum_names.h"

namespace vortane {
namespace {

constexpr int kTvvMilliseconds = 500;
constexpr int kTimer1Milliseconds = 100;

// Precise, both: a coarse timer may fire a twentieth early, and a pass of the idle animation
// would take 4.8 s instead of 5.
void SetUp(QTimer& timer, Timer which, int milliseconds) {
  timer.setObjectName(
      QString::fromLatin1(NameOf(which).data(), static_cast<qsizetype>(NameOf(which).size())));
  timer.setInterval(milliseconds);
  timer.setTimerType(Qt::PreciseTimer);
}

}  // namespace

GameTimers::GameTimers(QObject& table) : tvv_(&table), Timer1_(&table) {
  SetUp(tvv_, Timer::tvv, kTvvMilliseconds);
  SetUp(Timer1_, Timer::Timer1, kTimer1Milliseconds);
}

QTimer& GameTimers::TimerOf(Timer timer) {
  switch (timer) {
    case Timer::tvv:
      return tvv_;
    case Timer::Timer1:
      return Timer1_;
  }
  Q_UNREACHABLE();
}

void GameTimers::Run(Timer timer, Switch on) {
  QTimer& beat = TimerOf(timer);
  switch (on) {
    case Switch::Off:
      beat.stop();
      break;
    case Switch::On:
      if (!beat.isActive()) beat.start();
      break;
  }
}

void GameTimers::StopAll() {
  tvv_.stop();
  Timer1_.stop();
}

}  // namespace vortane
