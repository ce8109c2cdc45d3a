/*
 * Checks how SettingsText parses, looks up, changes and writes back grouped KEY=value text. The
 * tests walk tables of cases: Parse gives an optional that is asserted before use, Find points to
 * a value or gives null, and Set changes the parsed text, which Text then gives as bytes to
 * compare. The tests that call Set parse the result again, so the written text must also be
 * readable.
 */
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
  // Blanks around a group line, key or value fall away, and the value runs from the first equals
  // sign, so "SOUND=a=b" gives "a=b". The last entry wins, even across a repeated group: 1 and
  // later 3 gives 3. Key names must match in case.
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
      // A byte-order mark before the first line is no part of it; anywhere else it is.
      {"\xEF\xBB\xBF[VORTANE]\nSOUND=1\n", "1"},
      {"\xEF\xBB\xBF\r\n[VORTANE]\r\nSOUND=1\r\n", "1"},
      {"[VORTANE]\n\xEF\xBB\xBFSOUND=1\n", nullptr},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto settings = SettingsText::Parse(c.text);
    ASSERT_TRUE(settings.has_value());
    const std::string* value = settings->Find("VORTANE", "SOUND");
    // Null means there is no entry at all, while "SOUND=" is found with an empty value, so the two
    // outcomes are checked apart.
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
  // The s suffix on the last text keeps its length past the zero byte. As a plain literal it would
  // end at "SOUND=1" and parse as a good text.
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
  // A changed line loses its old spacing but keeps its line ending. A new key goes after the last
  // entry of its group, ahead of trailing notes and blank lines, and into the last group of that
  // name when there are several. A missing group is added at the end, after closing an unfinished
  // last line.
  const SetCase cases[] = {
      {"", "SOUND", "[VORTANE]\nSOUND=1\n"},
      {"[VORTANE]\nCOUNT=0\nSOUND=0\n", "SOUND", "[VORTANE]\nCOUNT=0\nSOUND=1\n"},
      {"[VORTANE]\nSOUND=0\n[OTHER]\nA=b\n", "COUNT",
       "[VORTANE]\nSOUND=0\nCOUNT=1\n[OTHER]\nA=b\n"},
      {"TOP=1\n[OTHER]\nA = b\n", "SOUND", "TOP=1\n[OTHER]\nA = b\n[VORTANE]\nSOUND=1\n"},
      {"; a note\n[VORTANE]\nSOUND=0\n", "SOUND", "; a note\n[VORTANE]\nSOUND=1\n"},
      {"[VORTANE]\nCOUNT=0", "SOUND", "[VORTANE]\nCOUNT=0\nSOUND=1\n"},
      {"[OTHER]\nA=b", "SOUND", "[OTHER]\nA=b\n[VORTANE]\nSOUND=1\n"},
      {"[VORTANE]\nCOUNT=0\n; note\n\n[OTHER]\n", "SOUND",
       "[VORTANE]\nCOUNT=0\nSOUND=1\n; note\n\n[OTHER]\n"},
      {"[VORTANE]\r\nCOUNT=0\r\n", "SOUND", "[VORTANE]\r\nCOUNT=0\r\nSOUND=1\r\n"},
      {"[VORTANE]\r\n  SOUND = 0 \r\nX=a\r\r\n", "SOUND", "[VORTANE]\r\nSOUND=1\r\nX=a\r\r\n"},
      {"[VORTANE]\nSOUND=0\n[VORTANE]\nCOUNT=0\n", "SOUND",
       "[VORTANE]\nSOUND=1\n[VORTANE]\nCOUNT=0\n"},
      {"[VORTANE]\n[OTHER]\n[VORTANE]\n", "SOUND", "[VORTANE]\n[OTHER]\n[VORTANE]\nSOUND=1\n"},
      {"\xEF\xBB\xBF[VORTANE]\r\nSOUND=0\r\n", "SOUND", "\xEF\xBB\xBF[VORTANE]\r\nSOUND=1\r\n"},
      {"\xEF\xBB\xBF", "SOUND", "\xEF\xBB\xBF[VORTANE]\nSOUND=1\n"},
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

// Texts of other programs and of hand edits, each line of which a rewrite must keep as it is.
TEST(SettingsText, EveryLineButTheGamesOwnKeepsItsBytesThroughAnyNumberOfRewrites) {
  // A group added at the end gets plain \n even after \r\n lines. Where the key stands twice, both
  // lines are rewritten: SOUND=1 and SOUND=2 become SOUND=1 twice.
  const SetCase cases[] = {
      {"[OTHER]\r\nPATH=C:\\games\r\r\nEND=\r\r\n", "SOUND",
       "[OTHER]\r\nPATH=C:\\games\r\r\nEND=\r\r\n[VORTANE]\nSOUND=1\n"},
      {"\t; indented note \n  [OTHER]  \n\tA\t=\t b \t\n\n\n#last", "SOUND",
       "\t; indented note \n  [OTHER]  \n\tA\t=\t b \t\n\n\n#last\n[VORTANE]\nSOUND=1\n"},
      {"TOP = 1 \r\n[VORTANE]\r\n; SOUND=5\r\nCOUNT = 2 \r\n[VORTANE]\r\nX=\xff\xfe\r\n", "COUNT",
       "TOP = 1 \r\n[VORTANE]\r\n; SOUND=5\r\nCOUNT=1\r\n[VORTANE]\r\nX=\xff\xfe\r\n"},
      {"[VORTANE]\nSOUND=1\nSOUND=2\n[ODD ] \n key with blanks = value = signs \n", "SOUND",
       "[VORTANE]\nSOUND=1\nSOUND=1\n[ODD ] \n key with blanks = value = signs \n"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.before);
    auto settings = SettingsText::Parse(c.before);
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->Text(), c.before) << "read and written back unchanged";
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
      settings->Set("VORTANE", c.key, "1");
      EXPECT_EQ(settings->Text(), c.after) << "rewrite " << rewrite;
      // The next pass starts from the text just written, so a byte gained or lost would show up,
      // as would a second [VORTANE] added instead of finding the first.
      settings = SettingsText::Parse(settings->Text());
      ASSERT_TRUE(settings.has_value());
    }
    ASSERT_NE(settings->Find("VORTANE", c.key), nullptr);
    EXPECT_EQ(*settings->Find("VORTANE", c.key), "1");
  }
}

}  // namespace
}  // namespace vortane
