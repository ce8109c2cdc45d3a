/*
 * Checks how the two stored options travel from text in the settings store to a session flag and a
 * menu check mark, and back. Loading parses each entry and sets the marks without writing; a click
 * flips the mark, sets the flag to match and stores it at once. Both options live under one
 * section, told apart by their key. A test has to fill the store before StartUp(), which reads it.
 */
#include "core/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/game/game_fixture.h"

namespace vortane {
namespace {

// Text beyond the 16-bit range gives 0 instead of wrapping: a plain cast would turn 32768 into
// -32768 and 99999 into -31073. Blanks around the number and one leading sign are accepted.
TEST(ParseOptionFlag, TakesAWholeSixteenBitNumberAsItStandsAndAnythingElseAsOff) {
  const struct {
    std::string text;
    std::int16_t flag;
  } cases[] = {{"1", 1},   {"0", 0},   {"2", 2},         {"-1", -1},         {" 1 ", 1},
               {"\t7", 7}, {"+1", 1},  {"32767", 32767}, {"-32768", -32768}, {"", 0},
               {"   ", 0}, {"abc", 0}, {"1.5", 0},       {"99999", 0},       {"32768", 0},
               {"1 2", 0}, {"0x1", 0}, {"1abc", 0},      {"+", 0},           {"--1", 0},
               {"+-1", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseOptionFlag(c.text), c.flag) << '"' << c.text << '"';
}

class OptionsTest : public testing::GameFixture {
 protected:
  void SetUp() override {}  // each test stores its values before the start-up
  // The default text tells a missing entry apart from one that holds an empty string.
  std::string Stored(std::string_view key) {
    return store.ReadValue("ZRW38204", "VORTANE", key, "<absent>");
  }
};

TEST_F(OptionsTest, StoredValuesBecomeFlagsAndEachMarkShowsWhatItsFlagDoes) {
  // Any flag but 0 silences the beep; only a flag of 1 adds a win at once.
  const struct {
    const char* stored;  // nullptr: no entry
    std::int16_t flag;
    bool sound_checked;
    bool count_checked;
  } cases[] = {{"1", 1, true, true},      {"0", 0, false, false},   {nullptr, 0, false, false},
               {"2", 2, true, false},     {"-1", -1, true, false},  {" 1 ", 1, true, true},
               {"", 0, false, false},     {"abc", 0, false, false}, {"1.5", 0, false, false},
               {"99999", 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    // An empty store for each case, or the nullptr case would read the entry left by the case
    // before it.
    store = MemorySettingsStore();
    if (c.stored != nullptr) {
      store.WriteValue("ZRW38204", "VORTANE", "SOUND", c.stored);
      store.WriteValue("ZRW38204", "VORTANE", "COUNT", c.stored);
    }
    StartUp();
    EXPECT_EQ(session().SoundOff, c.flag);
    EXPECT_EQ(session().CountUpOff, c.flag);
    EXPECT_EQ(view.Checked(MenuItem::Sound_OFF), c.sound_checked);
    EXPECT_EQ(view.Checked(MenuItem::Count_OFF), c.count_checked);
  }
}

TEST_F(OptionsTest, LoadingReadsBothThenSetsCountBeforeSoundAndWritesNothing) {
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", "1");
  // Taken after the entry is stored, so the comparison at the end covers the load alone.
  const int writes = store.writes();
  RecordingView fresh;
  Game game_on_fresh_table(fresh, random, clock, store);
  game_on_fresh_table.Form1_Load();
  const auto& log = fresh.log();
  const auto count = std::find(log.begin(), log.end(), "SetMenuCheck(Count_OFF,off)");
  ASSERT_NE(count, log.end());
  // Guards the read of the following log entry, since count may point at the last one.
  ASSERT_NE(count + 1, log.end());
  EXPECT_EQ(*(count + 1), "SetMenuCheck(Sound_OFF,on)");
  EXPECT_EQ(store.writes(), writes);
}

TEST_F(OptionsTest, EachToggleFlipsTheMarkOnceAndWritesAtOnce) {
  StartUp();
  game.Sound_OFF_Click();
  // The mark is read, set to its opposite and read again, so the flag can follow the mark as
  // shown.
  EXPECT_TRUE(view.LogIs(
      {"MenuChecked(Sound_OFF)", "SetMenuCheck(Sound_OFF,on)", "MenuChecked(Sound_OFF)"}));
  EXPECT_EQ(session().SoundOff, 1);
  EXPECT_EQ(Stored("SOUND"), "1");
  game.Sound_OFF_Click();
  EXPECT_EQ(session().SoundOff, 0);
  EXPECT_EQ(Stored("SOUND"), "0");
  EXPECT_EQ(store.writes(), 2) << "every toggle writes";
  EXPECT_EQ(Stored("COUNT"), "<absent>") << "the other entry stays absent";

  game.Count_OFF_Click();
  EXPECT_EQ(session().CountUpOff, 1);
  EXPECT_TRUE(view.Checked(MenuItem::Count_OFF));
  EXPECT_EQ(Stored("COUNT"), "1");
}

TEST_F(OptionsTest, TheFlagFollowsTheCheckMarkAsShownNotItsOldValue) {
  const struct {
    const char* key;
    void (Game::*toggle)();
    std::int16_t GameSession::*flag;
    bool checked_first;  // a stored 2 silences the beep but leaves the count-up on
  } cases[] = {{"SOUND", &Game::Sound_OFF_Click, &GameSession::SoundOff, true},
               {"COUNT", &Game::Count_OFF_Click, &GameSession::CountUpOff, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    store = MemorySettingsStore();
    store.WriteValue("ZRW38204", "VORTANE", c.key, "2");
    StartUp();
    // From a stored 2, SOUND starts checked, so its clicks give 0 and then 1; COUNT starts
    // unchecked, so its clicks give 1 and then 0. The 2 does not come back.
    for (const bool checked : {!c.checked_first, c.checked_first}) {
      (game.*c.toggle)();
      EXPECT_EQ(session().*c.flag, checked ? 1 : 0);
      EXPECT_EQ(Stored(c.key), checked ? "1" : "0");
    }
  }
}

TEST_F(OptionsTest, ANegativeSoundValueSilencesTheCountUp) {
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", "-1");
  StartUp();
  for (int i = 0; i < 9; ++i) game.betup_Click();
  ClickDrawPicking({3, 18, 41, 7, 50});
  ClickDrawPicking({1, 14, 34, 47, 0});  // two pair pays 20 at bet 10
  game.DRAW_Click();
  // Twenty ticks add one credit each and the 21st, finding none left, sets up the next round.
  EXPECT_EQ(RunCountUp(), 21);
  EXPECT_EQ(view.table().beeps, 0);
}

}  // namespace
}  // namespace vortane
