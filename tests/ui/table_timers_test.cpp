// The table's two timers against the wall clock: a coarse timer may fire up to a twentieth of
// its interval early, which over a pass of the idle animation adds up to a quarter of a second.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <vector>

#include "tests/support/table/table_fixture.h"

namespace vortane::testing {
namespace {

constexpr qint64 kFrameMs = 500;
constexpr qint64 kCountUpTickMs = 100;

// The table built and attached; each test loads it when its clock runs.
class TimedTable : public ::testing::Test, public TableRig<> {
 protected:
  TimedTable() : TableRig(TableStart::Attached) {}

  // The times, in ms after `since` started, of the timer's next `count` timeouts.
  std::vector<qint64> NextTimeouts(const QString& name, int count) {
    QTimer& timer = Find<QTimer>(name);
    std::vector<qint64> times;
    QEventLoop loop;
    const QMetaObject::Connection seen = QObject::connect(&timer, &QTimer::timeout, [&] {
      times.push_back(since.elapsed());
      if (static_cast<int>(times.size()) == count) loop.quit();
    });
    // A generous bound, so that a timer that never fires ends the test instead of hanging it.
    QTimer::singleShot(3 * count * timer.interval(), &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(seen);
    return times;
  }

  // Each timeout k (from 1) comes no sooner than k intervals after the timer was started.
  static void ExpectNoneEarly(const std::vector<qint64>& times, int count, qint64 interval) {
    ASSERT_EQ(static_cast<int>(times.size()), count);
    for (int k = 1; k <= count; ++k) {
      EXPECT_GE(times[k - 1], k * interval) << "timeout " << k << " came early";
    }
  }

  QElapsedTimer since;
};

TEST_F(TimedTable, TheFirstPassOfTheIdleAnimationTakesFiveSecondsFromTheStart) {
  since.start();
  window.Load();
  ExpectNoneEarly(NextTimeouts("tvv", 10), 10, kFrameMs);
}

TEST_F(TimedTable, TheIdleFramesKeepTheirBeatAfterARound) {
  window.Load();
  random.Add({0, 13, 4, 34, 51, 17, 30, 7, 9, 11});
  Click("DRAW");
  Click("DRAW");
  since.start();
  Click("DRAW");  // no win: the next round starts the animation at once
  ASSERT_EQ(game.session().RoundPhase, RoundPhase::PhaseBetting);
  ExpectNoneEarly(NextTimeouts("tvv", 4), 4, kFrameMs);
}

TEST_F(TimedTable, TheCountUpTicksEveryTenthOfASecond) {
  window.Load();
  for (int raise = 0; raise < 4; ++raise) Click("betup");
  random.Add({0, 13, 4, 17, 51});  // two pair at a bet of 5: ten credits to count
  Click("DRAW");
  for (int slot = 0; slot < kTableSlots; ++slot) QTest::mousePress(&Card(slot), Qt::LeftButton);
  Click("DRAW");
  since.start();
  Click("DRAW");
  ExpectNoneEarly(NextTimeouts("Timer1", 10), 10, kCountUpTickMs);
}

}  // namespace
}  // namespace vortane::testing
