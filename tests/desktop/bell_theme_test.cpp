// The count-up's bell in the sound theme the desktop names: the theme's own bell where the
// settings owner of the X server names one, the freedesktop bell where it names none or a theme
// without a bell, a new theme from the next count-up on, and the bell as it was when the X server
// stops answering.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/servers/server_grab.h"
#include "tests/support/servers/x_session.h"
#include "tests/support/servers/xsettings_owner.h"
#include "tests/support/servers/xsettings_property.h"
#include "tests/support/sound/heard_sounds.h"
#include "tests/support/sound/sounding_table.h"
#include "tests/support/sound/square_bell_theme.h"

namespace vortane::testing {
namespace {

// The first bell of a count-up may come late, when the bell's thread first connects or uploads a
// new theme's bell, and run into the second: one sound for two credits.
constexpr int kLateFirstBells = 1;
// The credits whose bells the bell's thread may hold up while it waits for an X server that has
// stopped answering: they make the late first bell.
constexpr int kCreditsInAQuarterSecond = 3;

// Before main, and so before any thread of the program could read the environment.
const bool kSquareBellThemeInstalled = InstallSquareBellTheme();

// What was heard of one count-up.
struct HeardCountUp {
  int square_bells = 0;
  int other_sounds = 0;
  // Of the other sounds, those well below the square bell's pitch: another theme's bells.
  int other_pitches = 0;
  int silent_credits = 0;
};
std::ostream& operator<<(std::ostream& out, const HeardCountUp& heard) {
  return out << heard.square_bells << " square bells, " << heard.other_sounds << " other sounds ("
             << heard.other_pitches << " at another pitch), " << heard.silent_credits
             << " silent credits";
}

class BellTheme : public SoundingTable {
 protected:
  BellTheme() { qputenv("DISPLAY", x.DisplayName().c_str()); }
  ~BellTheme() override { qunsetenv("DISPLAY"); }
  void SetUp() override {
    SoundingTable::SetUp();
    ASSERT_TRUE(kSquareBellThemeInstalled);
  }

  // Counts up a win of two pair at the highest bet and listens to it to its end.
  HeardCountUp CountUp() {
    const SteadyTime start = CollectTwoPairAtTheHighestBet();
    EXPECT_EQ(table->session().PayoutPending, kWin);
    EXPECT_LT(WaitForTheCountUpToEnd(start), kCountUp + kLateness);
    // Beyond the last bell's end.
    const SteadyTime after = start + kCountUp + milliseconds(150);
    EXPECT_TRUE(server.WaitUntilHeardUntil(after));
    HeardCountUp heard;
    for (const HeardSound& sound : SoundsIn(server.PlayedBetween(start, after))) {
      ++(IsTheSquareBell(sound) ? heard.square_bells : heard.other_sounds);
      if (IsBelowTheSquareBellsPitch(sound)) ++heard.other_pitches;
    }
    heard.silent_credits = SilentCreditWindows(start);
    return heard;
  }
  void ExpectTheSquareBell(const HeardCountUp& heard) {
    EXPECT_GE(heard.square_bells, kWin - 2 * kLateFirstBells) << heard;
    EXPECT_LE(heard.other_sounds, kLateFirstBells) << heard;
  }
  void ExpectTheFreedesktopBell(const HeardCountUp& heard) {
    EXPECT_EQ(heard.square_bells, 0) << heard;
    EXPECT_LE(heard.silent_credits, kSilentWindowsAllowed) << heard;
  }

  XSession x{WindowManager::Absent};
  std::optional<XSettingsOwner> owner;
};

enum class Bell : std::uint8_t { Square, Freedesktop };

// What the desktop says of the sound theme, and which bell that gives.
struct DesktopCase {
  const char* name;
  std::optional<std::vector<std::uint8_t>> settings;  // none without a settings owner
  Bell bell;
};

void PrintTo(const DesktopCase& desktop, std::ostream* out) { *out << desktop.name; }

const std::array<DesktopCase, 4> kDesktopCases{{
    {"NamesTheSquareBellTheme", SettingsNamingSoundTheme(kSquareBellTheme), Bell::Square},
    {"NamesNoTheme", SettingsWithoutASoundTheme(), Bell::Freedesktop},
    {"NamesAThemeWithoutABell", SettingsNamingSoundTheme("vortane-no-such-theme"),
     Bell::Freedesktop},
    {"HasNoSettingsOwner", std::nullopt, Bell::Freedesktop},
}};

class EachDesktop : public BellTheme, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(EachDesktop, GivesTheCountUpTheBellOfTheThemeItNames) {
  if (GetParam().settings) owner.emplace(x, *GetParam().settings);
  const HeardCountUp heard = CountUp();
  if (GetParam().bell == Bell::Square) {
    ExpectTheSquareBell(heard);
  } else {
    ExpectTheFreedesktopBell(heard);
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, EachDesktop, ::testing::ValuesIn(kDesktopCases),
                         [](const ::testing::TestParamInfo<DesktopCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST_F(BellTheme, FollowsAThemeChosenWhileTheGameRunsFromTheNextCountUpOn) {
  owner.emplace(x, SettingsWithoutASoundTheme());
  ExpectTheFreedesktopBell(CountUp());
  owner->Publish(SettingsNamingSoundTheme(kSquareBellTheme));
  ExpectTheSquareBell(CountUp());
  owner->Publish(SettingsWithoutASoundTheme());
  ExpectTheFreedesktopBell(CountUp());
}

TEST_F(BellTheme, KeepsRingingInItsThemeWhenTheXServerStopsAnswering) {
  owner.emplace(x, SettingsNamingSoundTheme(kSquareBellTheme));
  ExpectTheSquareBell(CountUp());
  // The server serves the test alone, and then the owner tells of a change: the bell's thread
  // waits a quarter second for an answer, and the bells asked for meanwhile make one late bell,
  // which may run into the next; on a loaded machine more of them may. Whatever runs together,
  // every sound is the square bell's, and the credits fall silent only while the thread waits.
  // Told before the server stops answering, a thread quick enough would read the change.
  const ServerGrab grab(x);
  owner->Publish(SettingsWithoutASoundTheme());
  const HeardCountUp heard = CountUp();
  EXPECT_EQ(heard.other_pitches, 0) << heard;
  EXPECT_LE(heard.silent_credits, kCreditsInAQuarterSecond + kSilentWindowsAllowed) << heard;
}

}  // namespace
}  // namespace vortane::testing
