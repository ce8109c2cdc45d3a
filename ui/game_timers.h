#pragma once

#include <QTimer>

#include "core/table_view.h"

class QObject;

namespace vortane {

// The game's two beats as the table's own timers: tvv steps the idle animation every 500 ms and
// Timer1 counts a win into the credit every 100 ms. They belong to the table, so that they end
// with it.
class GameTimers {
 public:
  explicit GameTimers(QObject& table);

  QTimer& TimerOf(Timer timer);
  // Starting a running timer leaves its beat alone, as restarting it would begin its interval
  // again.
  void Run(Timer timer, Switch on);
  void StopAll();

 private:
  QTimer tvv_;
  QTimer Timer1_;
};

}  // namespace vortane
