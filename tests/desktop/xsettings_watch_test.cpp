// The desktop's settings as the bell's thread reads them from a real X server: from an owner
// there first or come later, after each change, from an owner that takes over or leaves, and
// never for longer than a moment from a server that stops answering.
#include "desktop/xsettings_watch.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/hang_guard.h"
#include "tests/support/servers/server_grab.h"
#include "tests/support/servers/x_session.h"
#include "tests/support/servers/xsettings_owner.h"
#include "tests/support/servers/xsettings_property.h"

namespace vortane::testing {
namespace {

// Far beyond the moment the watch may wait for an answer, far below a hang.
constexpr std::chrono::milliseconds kAMoment{1000};

class XSettingsWatchTest : public ::testing::Test {
 protected:
  std::optional<std::string> Theme() { return StringSetting(watch->Current(), kSoundThemeSetting); }
  // An owner's notice reaches the watch's own connection a moment after the owner has made its
  // change, so the watch is asked again whenever its connection brings something, until it tells
  // of the theme or a generous while has passed.
  bool WaitForTheme(const std::optional<std::string>& theme) {
    EXPECT_GE(watch->FileDescriptor(), 0) << "the watch has no connection";
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (Theme() != theme) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd told{watch->FileDescriptor(), POLLIN, 0};
      if (left.count() <= 0 || poll(&told, 1, static_cast<int>(left.count())) <= 0) {
        return Theme() == theme;
      }
    }
    return true;
  }

  XSession session{WindowManager::Absent};
  std::optional<XSettingsOwner> owner;
  std::optional<XSettingsWatch> watch;
};

TEST_F(XSettingsWatchTest, WithNoOwnerThereAreNoSettings) {
  watch.emplace(session.DisplayName());
  EXPECT_TRUE(watch->Current().empty());
}

TEST_F(XSettingsWatchTest, ReadsTheSettingsOfTheOwnerThatWasThereFirst) {
  owner.emplace(session, SettingsNamingSoundTheme("ocean"));
  watch.emplace(session.DisplayName());
  EXPECT_EQ(Theme(), "ocean");
  EXPECT_EQ(watch->Current().size(), 2u);
}

TEST_F(XSettingsWatchTest, HearsOfAnOwnerThatComesLater) {
  watch.emplace(session.DisplayName());
  ASSERT_EQ(Theme(), std::nullopt);
  owner.emplace(session, SettingsNamingSoundTheme("ocean"));
  EXPECT_TRUE(WaitForTheme("ocean"));
}

TEST_F(XSettingsWatchTest, FollowsEachChangeOfTheSettings) {
  owner.emplace(session, SettingsNamingSoundTheme("ocean"));
  watch.emplace(session.DisplayName());
  ASSERT_EQ(Theme(), "ocean");
  owner->Publish(SettingsWithoutASoundTheme());
  EXPECT_TRUE(WaitForTheme(std::nullopt));
  owner->Publish(SettingsNamingSoundTheme("forest"));
  EXPECT_TRUE(WaitForTheme("forest"));
}

TEST_F(XSettingsWatchTest, FollowsAnOwnerThatTakesOverAndLosesTheSettingsOfOneThatLeaves) {
  owner.emplace(session, SettingsNamingSoundTheme("ocean"));
  watch.emplace(session.DisplayName());
  ASSERT_EQ(Theme(), "ocean");
  std::optional<XSettingsOwner> successor(std::in_place, session,
                                          SettingsNamingSoundTheme("forest"));
  EXPECT_TRUE(WaitForTheme("forest"));
  // The first owner has lost the selection, so nobody publishes settings any more.
  successor.reset();
  EXPECT_TRUE(WaitForTheme(std::nullopt));
}

TEST_F(XSettingsWatchTest, AServerThatStopsAnsweringHoldsItOnlyAMomentAndIsAskedNoMore) {
  owner.emplace(session, SettingsNamingSoundTheme("ocean"));
  watch.emplace(session.DisplayName());
  ASSERT_EQ(Theme(), "ocean");
  // The owner tells of a change, and then the server serves the test alone, as a server that
  // hangs before it answers the watch's questions.
  owner->Publish(SettingsNamingSoundTheme("forest"));
  std::optional<ServerGrab> grab(std::in_place, session);
  std::optional<std::string> theme;
  const auto took = TimeWithoutHanging([&] { grab->Release(); }, [&] { theme = Theme(); });
  EXPECT_LT(took, kAMoment);
  EXPECT_EQ(theme, "ocean") << "what was last read";
  grab.reset();

  owner->Publish(SettingsNamingSoundTheme("meadow"));
  XSettingsWatch newcomer(session.DisplayName());
  ASSERT_EQ(StringSetting(newcomer.Current(), kSoundThemeSetting), "meadow");
  EXPECT_EQ(Theme(), "ocean");
}

TEST(XSettingsWatchWithoutServer, HasNoSettingsAndTakesNoTime) {
  const std::string gone = XSession(WindowManager::Absent).DisplayName();
  for (const std::string& display : {gone, std::string()}) {
    const auto start = std::chrono::steady_clock::now();
    XSettingsWatch watch(display);
    EXPECT_TRUE(watch.Current().empty()) << display;
    EXPECT_LT(std::chrono::steady_clock::now() - start, kAMoment) << display;
  }
}

// Between two bells the watch is not asked, yet an owner may change its settings again and again;
// what the server tells of each change is taken in as it comes, and never piles up on the server.
TEST_F(XSettingsWatchTest, TakesInTheNoticesOfChangesAsTheyComeWithoutAskingTheServer) {
  owner.emplace(session, SettingsNamingSoundTheme("ocean"));
  watch.emplace(session.DisplayName());
  ASSERT_EQ(Theme(), "ocean");
  pollfd told{watch->FileDescriptor(), POLLIN, 0};
  ASSERT_GE(told.fd, 0);
  for (int change = 0; change < 200; ++change) {
    owner->Publish(SettingsNamingSoundTheme("theme" + std::to_string(change)));
  }
  ASSERT_EQ(poll(&told, 1, static_cast<int>(kPatience.count())), 1) << "the notices come";
  // The owner's last change has been answered, so all its notices are on their way.
  for (int taken = 0; poll(&told, 1, 100) == 1 && taken < 1000; ++taken) watch->HearOfChanges();
  EXPECT_EQ(poll(&told, 1, 0), 0) << "nothing is left unread";
  EXPECT_EQ(Theme(), "theme199");
}

}  // namespace
}  // namespace vortane::testing
