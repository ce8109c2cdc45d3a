#include "settings/settings_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vortane {
namespace {

struct FoundCase {
  const char* text;
  const char* found;  // SOUND in [VORTANE], or nullptr when there is none
};

TEST(SettingsText, FindsAnEntryOnlyInItsOwnGroup) {
  const FoundCase cases[] = {
      {"[VORTANE]\nSOUND=1\nCOUNT=0\n", "1"},
      {"[VORTANE]\r\nSOUND=1\r\n", "1"},
      {"[VORTANE]\nSOUND=1", "1"},
      {"  [VORTANE]  \n\tSOUND \t=  2 \n", "2"},
      {"; a note\n# another\n\n[VORTANE]\n; SOUND=5\nSOUND=1\n", "1"},
      {"[VORTANE]\nSOUND=\n", ""},
      {"[VORTANE]\nSOUND=a=b\n", "a=b"},
      {"[VORTANE]\nSOUND=1\nSOUND=2\n", "2"},
      {"[VORTANE]\nSOUND=1\n[OTHER]\nX=1\n[VORTANE]\nSOUND=3\n", "3"},
      {"[OTHER]\nSOUND=1\n", nullptr},
      {"SOUND=1\n", nullptr},
      {"[VORTANE]\nsound=1\n", nullptr},
      {"", nullptr},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto settings = SettingsText::Parse(c.text);
    ASSERT_TRUE(settings.has_value());
    const std::string* value = settings->Find("VORTANE", "SOUND");
    if (c.found == nullptr) {
      EXPECT_EQ(value, nullptr);
    } else {
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(*value, c.found);
    }
  }
}

TEST(SettingsText, ADamagedLineAnywhereDamagesTheWholeText) {
  using namespace std::string_literals;
  const std::string cases[] = {
      "[VORTANE]\nSOUND=1\nCOUNT=1\n[BAD\n",
      "[BAD\n[VORTANE]\nSOUND=1\n",
      "[VORTANE]\nSOUND\n",
      "[VORTANE]\n=1\n",
      "[]\nSOUND=1\n",
      "[VORTANE]\nSOUND=1\0\n"s,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(SettingsText::Parse(text).has_value());
  }
}

struct SetCase {
  const char* before;
  const char* key;
  const char* after;
};

TEST(SettingsText, SettingAnEntryChangesItAloneAndKeepsTheRestInItsOrder) {
  const SetCase cases[] = {
      {"", "SOUND", "[VORTANE]\nSOUND=1\n"},
      {"[VORTANE]\nCOUNT=0\nSOUND=0\n", "SOUND", "[VORTANE]\nCOUNT=0\nSOUND=1\n"},
      {"[VORTANE]\nSOUND=0\n[OTHER]\nA=b\n", "COUNT",
       "[VORTANE]\nSOUND=0\nCOUNT=1\n[OTHER]\nA=b\n"},
      {"TOP=1\n[OTHER]\nA = b\n", "SOUND", "TOP=1\n[OTHER]\nA=b\n[VORTANE]\nSOUND=1\n"},
      {"; a note\n[VORTANE]\nSOUND=0\n", "SOUND", "[VORTANE]\nSOUND=1\n"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.before);
    auto settings = SettingsText::Parse(c.before);
    ASSERT_TRUE(settings.has_value());
    settings->Set("VORTANE", c.key, "1");
    EXPECT_EQ(settings->Text(), c.after);
    const auto again = SettingsText::Parse(settings->Text());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Text(), c.after) << "what is written reads back the same";
  }
}

}  // namespace
}  // namespace vortane
