/*
 * Runs UserConfigFolder against pairs of XDG_CONFIG_HOME and HOME values and compares the folder
 * it gives with the one expected. Where neither variable holds an absolute path, the home of the
 * running user's passwd entry is expected, so the test needs such an entry.
 */
#include "settings/settings_path.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QFile>

#include "tests/support/settings/config_folder.h"

namespace vortane {
namespace {

QString HomeOfThisUser() {
  const passwd* entry = getpwuid(getuid());
  return entry ? QFile::decodeName(entry->pw_dir) : QString();
}

struct PathCase {
  const char* config_home;  // nullptr: unset
  const char* home;         // nullptr: unset
  QString folder;
};

TEST(UserConfigFolder, FollowsTheXdgRulesWithNoRelativePathAndNoRootForAMissingHome) {
  const testing::SavedConfigLocation saved;
  const PathCase cases[] = {
      {"/somewhere/config", "/home/player", "/somewhere/config"},
      {"relative/config", "/home/player", "/home/player/.config"},
      {"", "/home/player", "/home/player/.config"},
      {nullptr, "/home/player", "/home/player/.config"},
      {nullptr, nullptr, HomeOfThisUser() + "/.config"},
      {nullptr, "", HomeOfThisUser() + "/.config"},
      {"relative/config", nullptr, HomeOfThisUser() + "/.config"},
      // A relative home would put the file under whatever folder the game was started from.
      {nullptr, "relative/home", HomeOfThisUser() + "/.config"},
      {nullptr, ".", HomeOfThisUser() + "/.config"},
      {"relative/config", "~/player", HomeOfThisUser() + "/.config"},
      {"/somewhere/config", "relative/home", "/somewhere/config"},
  };
  // An empty home would turn the expected folders into "/.config", at the root, so the test stops
  // before comparing anything.
  ASSERT_FALSE(HomeOfThisUser().isEmpty());
  for (const PathCase& c : cases) {
    SCOPED_TRACE(std::string(c.config_home ? c.config_home : "(unset)") + " " +
                 (c.home ? c.home : "(unset)"));
    // Both variables are written or removed in each round, so no case inherits a value from the
    // one before. An empty string leaves the variable set but empty, a different case from unset.
    c.config_home ? qputenv("XDG_CONFIG_HOME", c.config_home) : qunsetenv("XDG_CONFIG_HOME");
    c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
    EXPECT_EQ(UserConfigFolder().toStdString(), c.folder.toStdString());
  }
}

}  // namespace
}  // namespace vortane
