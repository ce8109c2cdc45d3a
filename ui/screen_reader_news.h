#pragma once

#include <QString>
#include <QTimer>

#include "core/game_events.h"
#include "core/table_announcer.h"
#include "ui/spoken_notice.h"

class QWidget;

namespace vortane {

// Says to a listening screen reader what each event of the table did, once the event is over,
// as one message: the announcer's words. The deal and the outcome of the draw are said at once,
// cutting short what was being said; everything else waits its turn.
class ScreenReaderNews {
 public:
  ScreenReaderNews(QWidget& table, GameEvents& events);
  ScreenReaderNews(const ScreenReaderNews&) = delete;
  ScreenReaderNews& operator=(const ScreenReaderNews&) = delete;
  ~ScreenReaderNews();

  // Words of the table's own, not of an event of the game, said in their turn.
  void Say(const QString& message);

 private:
  // Hears which events make the waiting message urgent.
  class UrgentEvents final : public GameListener {
   public:
    void HandDealt(const Hand& cards, HandResult made) override;
    void HandDrawn(const std::vector<CardCode>& drawn, HandResult made, std::int32_t win) override;
    void NewGame(std::int16_t bet, std::int64_t credit, CountUp count_up) override;
    // Whether an urgent event came since the last call.
    bool Take();

   private:
    bool came_ = false;
  };

  void SayOnceTheEventIsOver(TableAnnouncer::Settling settling);

  GameEvents& events_;
  // Lives on the event thread; a message waiting to be said goes with it.
  QTimer take_;
  SpokenNotice notice_;
  TableAnnouncer announcer_;
  UrgentEvents urgent_;
};

}  // namespace vortane
