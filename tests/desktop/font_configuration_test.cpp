#include "desktop/font_configuration.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/hang_guard.h"
#include "tests/support/temp_folder.h"

namespace vortane {
namespace {

std::vector<std::string> Environment() {
  std::vector<std::string> variables;
  for (char** each = environ; *each != nullptr; ++each) variables.emplace_back(*each);
  return variables;
}

std::map<std::string, std::string> ByName(const std::vector<std::string>& variables) {
  std::map<std::string, std::string> named;
  for (const std::string& variable : variables) {
    const std::size_t equals = variable.find('=');
    named[variable.substr(0, equals)] = variable.substr(equals + 1);
  }
  return named;
}

// The configuration read is let go when a case ends, as the toolkit lets it go as it ends.
class FontConfigurationReadingTest : public ::testing::Test {
 protected:
  ~FontConfigurationReadingTest() override { FcFini(); }
};

// The start-up notice's variables as a desktop's launcher sets them, before others; taken out
// again when the case ends.
class StartedFromALauncher : public FontConfigurationReadingTest {
 protected:
  StartedFromALauncher() {
    setenv("DESKTOP_STARTUP_ID", "launcher-1", 1);
    setenv("XDG_ACTIVATION_TOKEN", "token-1", 1);
    setenv("VORTANE_SET_AFTER_THE_NOTICE", "1", 1);
  }
  ~StartedFromALauncher() override {
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("XDG_ACTIVATION_TOKEN");
    unsetenv("VORTANE_SET_AFTER_THE_NOTICE");
  }
};

// Read aside, the toolkit's taking the notice out moves no variable the reading looks up.
TEST_F(StartedFromALauncher, TheNoticeKeepsItsValuesAndGoesWithoutMovingAnotherVariable) {
  const std::map<std::string, std::string> before = ByName(Environment());
  FontConfigurationReading reading;
  const std::vector<std::string> read_from = Environment();
  EXPECT_EQ(ByName(read_from), before);
  unsetenv("DESKTOP_STARTUP_ID");
  unsetenv("XDG_ACTIVATION_TOKEN");
  reading.Wait();
  const std::vector<std::string> after = Environment();
  ASSERT_EQ(after.size() + 2, read_from.size());
  EXPECT_TRUE(std::equal(after.begin(), after.end(), read_from.begin()));
}

// The family the table's text asks for, as fontconfig then resolves it.
std::string ResolvedFamily(const char* asked) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(asked));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string family;
  FcChar8* name = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    family = reinterpret_cast<const char*>(name);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return family;
}

// Should the toolkit read the configuration while the reading still runs, both finish, and the
// configuration that stays holds the desktop's fonts.
TEST_F(FontConfigurationReadingTest, TheTableFontIsFoundThoughTheToolkitReadsAtTheSameTime) {
  FontConfigurationReading reading;
  EXPECT_EQ(ResolvedFamily("IPAGothic"), "IPAGothic");
  reading.Wait();
  EXPECT_EQ(ResolvedFamily("IPAGothic"), "IPAGothic");
  EXPECT_NE(FcConfigGetCurrent(), nullptr);
}

// A configuration named in FONTCONFIG_FILE, by its name as the player gave it and the folders
// fontconfig finds it in; the player's variables come back when the case ends.
class NamedConfiguration : public FontConfigurationReadingTest {
 protected:
  ~NamedConfiguration() override {
    unsetenv("FONTCONFIG_FILE");
    unsetenv("FONTCONFIG_PATH");
  }

  // Reads the configuration as the start does; should the reading hang on a FIFO, a writer comes
  // and goes, so that the case fails rather than hangs.
  std::chrono::milliseconds Read(const std::filesystem::path& fifo) {
    FontConfigurationReading reading;
    const auto unblock = [&] { close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)); };
    return testing::TimeWithoutHanging(unblock, [&] { reading.Wait(); });
  }

  testing::TempFolder folder;
};

TEST_F(NamedConfiguration, ThatIsNoFileIsNotReadAndTheDesktopsOwnIsReadInstead) {
  const std::filesystem::path fifo = folder.Path() / "fonts.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string file;
    std::string path;
  } cases[] = {
      {"a FIFO", fifo.string(), ""},
      {"a FIFO found along FONTCONFIG_PATH", "fonts.fifo", folder.Path().string()},
      {"a device without end", "/dev/zero", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setenv("FONTCONFIG_FILE", c.file.c_str(), 1);
    if (!c.path.empty()) setenv("FONTCONFIG_PATH", c.path.c_str(), 1);
    EXPECT_LT(Read(fifo), testing::kHangBound);
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), nullptr) << "the toolkit would read it again";
    EXPECT_EQ(ResolvedFamily("IPAGothic"), "IPAGothic");
    unsetenv("FONTCONFIG_PATH");
    FcFini();
  }
}

TEST_F(NamedConfiguration, ThatIsAFileOrAFolderOfFilesIsRead) {
  const std::filesystem::path fifo = folder.Path() / "fonts.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Named by its name alone, it is found in fontconfig's own folder.
  for (const char* named : {"/etc/fonts/fonts.conf", "fonts.conf", "/etc/fonts/conf.d"}) {
    SCOPED_TRACE(named);
    setenv("FONTCONFIG_FILE", named, 1);
    EXPECT_LT(Read(fifo), testing::kHangBound);
    EXPECT_STREQ(std::getenv("FONTCONFIG_FILE"), named);
    FcFini();
  }
}

}  // namespace
}  // namespace vortane
