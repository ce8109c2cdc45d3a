// The store on disk over whatever lies at the settings file's place or beside it: it never
// hangs, reads one answer however often it is asked, and writes nothing but its own file.
#include "tests/support/settings/settings_hazards.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vortane::testing {
namespace {

using StoreOverAHazard = OverAHazard;

TEST_P(StoreOverAHazard, ReadsOneAnswerInAnyOrderAndWritesOnlyItsOwnFileAtOnce) {
  const SettingsHazard& hazard = GetParam();
  std::optional<FileSettingsStore> store;
  std::vector<std::string> reads;
  const auto started = TimeWithoutHanging(hazard.unblock, [&] {
    store.emplace();
    for (std::string_view key : {kSoundKey, kCountKey, kCountKey, kSoundKey, kSoundKey}) {
      reads.push_back(ReadStored(*store, key));
    }
  });
  EXPECT_LT(started, kHangBound);
  for (const std::string& read : reads) EXPECT_EQ(read, StoredAtStart(hazard));

  const auto toggled = TimeWithoutHanging(hazard.unblock, [&] {
    for (std::string_view key : {kSoundKey, kCountKey}) {
      store->WriteValue(kSettingsApplication, kSettingsSection, key, WrittenByToggle(hazard));
    }
    // The game ends: whatever the store still had to write is on the disk now.
    store.reset();
  });
  EXPECT_LT(toggled, kEndWithNothingHeldUp) << "the end waited for a write tried again and again";
  ExpectTheDiskAfterBothToggles(hazard, before_);
}

INSTANTIATE_TEST_SUITE_P(EveryHazard, StoreOverAHazard, ::testing::ValuesIn(SettingsHazards()),
                         HazardName);

}  // namespace
}  // namespace vortane::testing
