// The real table over a damaged settings file or folder, or whatever else lies at its place or
// beside it: it starts, plays and keeps both options working for the run, whatever the disk
// holds, never waits on the disk, and touches nothing there but its own file.
#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "core/options.h"
#include "tests/support/game/scripted_random.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/settings/settings_hazards.h"
#include "tests/support/table/real_table.h"

namespace vortane::testing {
namespace {

using Table = RealTable<ScriptedRandom, FixedClock>;

struct DamageCase {
  const char* name;
  bool (*damage)();
  // Whether a toggle still reaches the disk: not where the file cannot be read, which may hold
  // what the player needs.
  bool writable;
};

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

const std::array<DamageCase, 7> kDamages{{
    {"GarbageBytes",
     [] { return PutSettingsFile(QByteArray("\xff\xfe\x00[[[VORT\x01\nSOUND\xc3=\x80\x00", 19)); },
     false},
    {"Letters", [] { return PutSettingsFile("[VORTANE]\nSOUND=abc\nCOUNT=abc\n"); }, true},
    {"AFraction", [] { return PutSettingsFile("[VORTANE]\nSOUND=1.5\nCOUNT=1.5\n"); }, true},
    {"BeyondSixteenBits", [] { return PutSettingsFile("[VORTANE]\nSOUND=99999\nCOUNT=99999\n"); },
     true},
    {"EmptyValues", [] { return PutSettingsFile("[VORTANE]\nSOUND=\nCOUNT=\n"); }, true},
    {"AFolderInPlaceOfTheFile", [] { return QDir().mkpath(SettingsFilePath()); }, false},
    {"AFileInPlaceOfTheFolder", &PutFileInPlaceOfConfigFolder, false},
}};

struct OptionCase {
  const char* action;
  std::string_view key;
  std::int16_t GameSession::*flag;
};

constexpr std::array<OptionCase, 2> kOptions{{
    {"Sound_OFF", kSoundKey, &GameSession::SoundOff},
    {"Count_OFF", kCountKey, &GameSession::CountUpOff},
}};

void ExpectOptions(Table& table, bool on) {
  for (const OptionCase& option : kOptions) {
    SCOPED_TRACE(option.action);
    EXPECT_EQ(table.Find<QAction>(option.action).isChecked(), on);
    EXPECT_EQ(table.session().*option.flag, on ? 1 : 0);
  }
}

void ToggleBoth(Table& table) {
  for (const OptionCase& option : kOptions) table.Find<QAction>(option.action).trigger();
}

class DamagedSettings : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(damaged_);
    table_.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_.window));
  }
  void TearDown() override { EmptyConfigFolder(); }

  // Deals two pair, keeps it all, draws and collects: a win of two at bet 1.
  void PlayTwoPair() {
    table_.random.Add({0, 13, 4, 17, 51});
    table_.Click("DRAW");
    for (int slot = 0; slot < kTableSlots; ++slot) {
      QTest::mousePress(&table_.Card(slot), Qt::LeftButton);
    }
    table_.Click("DRAW");
    table_.Click("DRAW");
  }
  // Ticks the count-up to its end; returns how many ticks it took.
  int CountUp() {
    int ticks = 0;
    for (; table_.Running("Timer1") && ticks < 100; ++ticks) table_.Tick("Timer1");
    return ticks;
  }
  void ExpectOptions(bool on) { testing::ExpectOptions(table_, on); }
  void ToggleBoth() { testing::ToggleBoth(table_); }
  std::string ReadBack(std::string_view key) {
    FileSettingsStore store;
    return ReadStored(store, key);
  }

  // The damage comes before the table, whose start-up reads the options.
  const bool damaged_ = EmptyConfigFolder() && GetParam().damage();
  Table table_;
};

TEST_P(DamagedSettings, TheTableStartsWithBothOptionsOffAndPlaysOn) {
  ExpectOptions(false);
  EXPECT_EQ(table_.Label("credit").text(), "49");

  PlayTwoPair();
  EXPECT_EQ(CountUp(), 3);
  EXPECT_EQ(table_.Label("credit").text(), "50");

  ToggleBoth();
  ExpectOptions(true);
  for (const OptionCase& option : kOptions) {
    EXPECT_EQ(ReadBack(option.key), GetParam().writable ? "1" : "<none>") << option.action;
  }
  // With the count-up off, the win is added at once.
  PlayTwoPair();
  EXPECT_FALSE(table_.Running("Timer1"));
  EXPECT_EQ(table_.Label("credit").text(), "51");

  ToggleBoth();
  ExpectOptions(false);
  PlayTwoPair();
  EXPECT_EQ(CountUp(), 3);
  EXPECT_EQ(table_.Label("credit").text(), "52");
  EXPECT_TRUE(table_.Button("DRAW").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedSettings, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<DamageCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

class TableOverAHazard : public OverAHazard {
 protected:
  std::optional<Table> table_;
};

TEST_P(TableOverAHazard, StartsAndTogglesAtOnceWithTheOptionsAsTheRuleSays) {
  const SettingsHazard& hazard = GetParam();
  const auto started = TimeWithoutHanging(hazard.unblock, [this] {
    table_.emplace();
    table_->window.show();
  });
  EXPECT_LT(started, kHangBound);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_->window));
  ExpectOptions(*table_, hazard.options_on);

  const auto toggled = TimeWithoutHanging(hazard.unblock, [this] { ToggleBoth(*table_); });
  EXPECT_LT(toggled, kHangBound);
  // Whether or not the disk took the toggles, they hold for this run.
  ExpectOptions(*table_, !hazard.options_on);
  ExpectTheDiskAfterBothToggles(hazard, before_);
}

INSTANTIATE_TEST_SUITE_P(EveryHazard, TableOverAHazard, ::testing::ValuesIn(SettingsHazards()),
                         HazardName);

}  // namespace
}  // namespace vortane::testing
