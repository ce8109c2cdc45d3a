#include "desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace vortane
