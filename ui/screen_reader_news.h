#pragma once

#include <QTimer>

#include "core/game_events.h"
#include "core/table_announcer.h"
#include "ui/spoken_notice.h"

class QWidget;

namespace vortane {

// Says to a listening screen reader what each event of the table did, once the event is over,
// as one notice: the announcer's words on the table's notice lines.
class ScreenReaderNews {
 public:
  ScreenReaderNews(QWidget& table, GameEvents& events);
  ScreenReaderNews(const ScreenReaderNews&) = delete;
  ScreenReaderNews& operator=(const ScreenReaderNews&) = delete;
  ~ScreenReaderNews();

 private:
  void SayOnceTheEventIsOver(TableAnnouncer::Settling settling);

  GameEvents& events_;
  // Lives on the event thread; a message waiting to be said goes with it.
  QTimer take_;
  SpokenNotice notice_;
  TableAnnouncer announcer_;
};

}  // namespace vortane
