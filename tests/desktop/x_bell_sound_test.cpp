// The X bell in the place of every bell the sound server does not play in its time: one X bell a
// credit when the server is gone, frozen, or takes the connection and never answers, or when the
// library's call never comes back; none while the server plays them.
#include <gtest/gtest.h>
#include <sys/un.h>

#include <QApplication>
#include <QtTest/QTest>
#include <array>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "desktop/desktop_sound.h"
#include "tests/support/servers/hostile_socket.h"
#include "tests/support/sound/heard_sounds.h"
#include "tests/support/sound/recorded_bell.h"
#include "tests/support/sound/sounding_table.h"
#include "tests/support/sound/x_bells.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {
namespace {

// Beyond the time of the last bell: its X bell, if any, has rung.
constexpr milliseconds kLastBellJudged{250};

// A sound server's socket that takes every connection and never says a word on it.
class StalledSoundServer {
 public:
  StalledSoundServer() : server_(Address(), sizeof(sockaddr_un), SocketBehaviour::SaysNothing) {}
  bool Listening() const { return server_.Listening(); }
  void PointClientsHere() const { qputenv("PULSE_SERVER", ("unix:" + SocketPath()).c_str()); }

 private:
  std::string SocketPath() const { return (folder_.Path() / "native").string(); }
  sockaddr_un Address() const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = SocketPath();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
  }

  TempFolder folder_;
  LocalServer server_;
};

class XBells : public SoundingTable {
 protected:
  void SetUp() override {
    SoundingTable::SetUp();
    ASSERT_TRUE(x_bells.counting());
  }
  // The X bells rung once the count-up that began then is over and its last bell judged.
  int XBellsOfTheCountUp(SteadyTime start) {
    EXPECT_LT(WaitForTheCountUpToEnd(start), kCountUp + kLateness);
    QTest::qWait(static_cast<int>(kLastBellJudged.count()));
    return x_bells.Rung();
  }

  XBellCount x_bells{qEnvironmentVariable("DISPLAY").toStdString()};
};

TEST_F(XBells, NoneRingWhileTheSoundServerPlaysEachBellAsABeepOfItsOwn) {
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  EXPECT_EQ(XBellsOfTheCountUp(start), 0);
  const SteadyTime after = start + kCountUp + milliseconds(150);
  ASSERT_TRUE(server.WaitUntilHeardUntil(after));
  EXPECT_EQ(OnsetsIn(server.PlayedBetween(start, after)), kWin);
  ExpectTheWinCountedIn();
}

// How the sound server fails the whole count-up.
struct FailingCase {
  const char* name;
  void (*fail)(PulseServer& server, std::optional<StalledSoundServer>& stalled);
};

void PrintTo(const FailingCase& failing, std::ostream* out) { *out << failing.name; }

const std::array<FailingCase, 3> kFailingCases{{
    {"Gone", [](PulseServer& server, std::optional<StalledSoundServer>&) { server.Kill(); }},
    {"Frozen", [](PulseServer& server, std::optional<StalledSoundServer>&) { server.Freeze(); }},
    {"TakesTheConnectionAndNeverAnswers",
     [](PulseServer&, std::optional<StalledSoundServer>& stalled) {
       stalled.emplace();
       stalled->PointClientsHere();
     }},
}};

class FailingServer : public XBells, public ::testing::WithParamInterface<FailingCase> {
 protected:
  std::optional<StalledSoundServer> stalled;
};

TEST_P(FailingServer, RingsOneXBellForEachCreditAtTheCountUpsPace) {
  GetParam().fail(server, stalled);
  if (stalled) {
    ASSERT_TRUE(stalled->Listening());
  }
  const SteadyTime start = CollectTwoPairAtTheHighestBet();
  EXPECT_EQ(XBellsOfTheCountUp(start), kWin);
  ExpectTheWinCountedIn();
  // The game ends without waiting for the server.
  const SteadyTime closing = std::chrono::steady_clock::now();
  table.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, kLateness);
}

INSTANTIATE_TEST_SUITE_P(GoneFrozenAndStalled, FailingServer, ::testing::ValuesIn(kFailingCases),
                         [](const ::testing::TestParamInfo<FailingCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// The library's call never comes back, for the first thread and every one that takes over.
TEST(StuckLibrary, RingsOneXBellForEachBellAtTheCountUpsPace) {
  XBellCount x_bells(qEnvironmentVariable("DISPLAY").toStdString());
  ASSERT_TRUE(x_bells.counting());
  BellRecord record;
  record.Hold();
  std::optional<DesktopSound> sound(std::in_place, &QApplication::beep, record.Maker());
  for (int bell = 0; bell < kWin; ++bell) {
    sound->Ring();
    QTest::qWait(static_cast<int>(kTick.count()));
  }
  QTest::qWait(static_cast<int>(kLastBellJudged.count()));
  EXPECT_EQ(x_bells.Rung(), kWin);
  record.Release();
  sound.reset();
  EXPECT_TRUE(record.WaitUntilAllBellsAreGone());
}

}  // namespace
}  // namespace vortane::testing
