// The table built, loaded and shown as the program does it, on the real generator, clock and
// store, then ended the two ways a player ends it. LeakSanitizer judges the process at its exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <array>
#include <ostream>
#include <string>

#include "core/random.h"
#include "tests/support/patience.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/table/real_table.h"

namespace vortane::testing {
namespace {

using Table = RealTable<FoldingGenerator, LocalClock>;

// How long a wait for the timers lasts before the test gives up.
constexpr int kPatienceMilliseconds = static_cast<int>(kPatience.count());
// Longer than a tick of either timer.
constexpr int kQuietMilliseconds = 700;

struct EndCase {
  const char* name;
  void (*end)(TableWindow& table);
};

void PrintTo(const EndCase& way, std::ostream* out) { *out << way.name; }

constexpr std::array<EndCase, 2> kEnds{{
    {"END", [](TableWindow& table) { table.findChild<QAction*>("MENU_END")->trigger(); }},
    {"CloseBox", [](TableWindow& table) { table.close(); }},
}};

class WindowLifecycle : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(emptied_);
    table_.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_.window));
  }
  void TearDown() override { EmptyConfigFolder(); }

  // Runs the program's event loop until the player ends it; gives what the loop returned.
  int RunUntilTheEnd() {
    QTimer::singleShot(0, &table_.window, [this] { GetParam().end(table_.window); });
    // Should the end not come, the test fails instead of waiting for ever.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(kPatienceMilliseconds);
    return QApplication::exec();
  }

  // The start-up reads the options, so the folder is ready before the table.
  const bool emptied_ = EmptyConfigFolder();
  Table table_;
};

TEST_P(WindowLifecycle, EndsTheEventLoopStopsBothTimersAndRunsNoHandlerAfterwards) {
  // The idle animation ticks for real: its first tick shows a frame.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !table_.Label("vvico").pixmap().isNull(); },
                              kPatienceMilliseconds));
  table_.Click("DRAW");
  table_.Click("DRAW");
  table_.Find<QAction>("Sound_OFF").trigger();
  ASSERT_EQ(table_.session().RoundPhase, RoundPhase::PhaseCollecting);

  EXPECT_EQ(RunUntilTheEnd(), 0);
  EXPECT_FALSE(table_.Running("tvv"));
  EXPECT_FALSE(table_.Running("Timer1"));

  const GameSession ended = table_.session();
  QTest::qWait(kQuietMilliseconds);
  table_.Tick("tvv");
  table_.Tick("Timer1");
  table_.Click("DRAW");
  EXPECT_EQ(table_.session().IdleFrame, ended.IdleFrame) << "the idle animation went on";
  EXPECT_EQ(table_.session().CreditBalance, ended.CreditBalance) << "a handler ran";
  EXPECT_EQ(table_.session().RoundPhase, ended.RoundPhase) << "a handler ran";
}

INSTANTIATE_TEST_SUITE_P(EndOrCloseBox, WindowLifecycle, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<EndCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace vortane::testing
