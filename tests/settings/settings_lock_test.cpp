// The lock beside the settings file and the guard lock beside it: whatever stands at either name,
// a write never opens, reads or waits on anything that is not a lock, and drops what it cannot
// write at once, so that the game's end never waits for it.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include <tuple>

#include "settings/settings_update.h"
#include "tests/support/hang_guard.h"
#include "tests/support/settings/config_folder.h"
#include "tests/support/settings/disk_snapshot.h"
#include "tests/support/settings/settings_hazards.h"

namespace vortane {

static void PrintTo(UpdateOutcome outcome, std::ostream* out) {
  switch (outcome) {
    case UpdateOutcome::Written:
      *out << "Written";
      return;
    case UpdateOutcome::Busy:
      *out << "Busy";
      return;
    case UpdateOutcome::Refused:
      *out << "Refused";
      return;
  }
}

namespace testing {
namespace {

// Something that is no lock, put at a name, and what lets a write stuck on it go on.
struct NoLock {
  const char* name;
  bool (*put)(const QString& relative);
  void (*unblock)(const QString& relative);
};

const NoLock kNoLocks[] = {
    {"APipe", &PutPipeAt, &FeedPipe},
    {"AFolder", [](const QString& relative) { return PutFileAt(relative + "/inside", "not ours"); },
     nullptr},
    {"ADevice", &PutDeviceAt, nullptr},
    {"ThreeGibibytesWithNoLineEnd", &PutThreeGibibytesAt, &EmptyFile},
};

// The lock's own name, or the guard lock's beside a lock a dead game left, which a write would
// break and so takes the guard for.
struct LockName {
  const char* name;
  const char* relative;
  bool stale_lock;
};

const LockName kLockNames[] = {
    {"AtTheLock", kSettingsLockName, false},
    {"AtTheGuardOfAStaleLock", kGuardLockName, true},
};

void PrintTo(const NoLock& no_lock, std::ostream* out) { *out << no_lock.name; }
void PrintTo(const LockName& name, std::ostream* out) { *out << name.name; }

using Neighbour = std::tuple<NoLock, LockName>;

std::string NeighbourName(const ::testing::TestParamInfo<Neighbour>& param_info) {
  return std::string(std::get<0>(param_info.param).name) + std::get<1>(param_info.param).name;
}

UpdateOutcome ToggleSound() {
  return WriteEntries(QFile::encodeName(SettingsFilePath()), {{"VORTANE", "SOUND", "0"}});
}

class LockNeighbour : public ::testing::TestWithParam<Neighbour> {
 protected:
  void SetUp() override { ASSERT_TRUE(EmptyConfigFolder() && PutSettingsFile(kBothOn)); }
  void TearDown() override { EmptyConfigFolder(); }
  SavedConfigLocation saved_;
};

TEST_P(LockNeighbour, IsNeverOpenedAndTheWriteIsDroppedAtOnce) {
  const auto& [no_lock, at] = GetParam();
  ASSERT_TRUE(!at.stale_lock || PutStaleLock());
  ASSERT_TRUE(no_lock.put(at.relative));
  const DiskSnapshot before = TakeDiskSnapshot(ConfigFolder());
  UpdateOutcome outcome = UpdateOutcome::Written;
  const auto unblock = [&] {
    if (no_lock.unblock) no_lock.unblock(at.relative);
  };
  const auto took = TimeWithoutHanging(unblock, [&] { outcome = ToggleSound(); });
  EXPECT_LT(took, kHangBound);
  // Not busy: a write tried again and again would hold the game's end up for seconds.
  EXPECT_EQ(outcome, UpdateOutcome::Refused);
  EXPECT_EQ(ChangedPaths(before, TakeDiskSnapshot(ConfigFolder())).join(", ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKindAtEitherName, LockNeighbour,
                         ::testing::Combine(::testing::ValuesIn(kNoLocks),
                                            ::testing::ValuesIn(kLockNames)),
                         NeighbourName);

// What may stand beside the file and still lets a write through, or makes it wait its turn.
TEST(LockBeside, AStaleLockIsBrokenAndAGuardIsLookedAtOnlyWhenThereIsALockToBreak) {
  const SavedConfigLocation saved;
  const struct {
    const char* name;
    bool (*put)();
    UpdateOutcome outcome;
  } cases[] = {
      {"a stale lock", &PutStaleLock, UpdateOutcome::Written},
      {"a stale lock and a stale guard",
       [] { return PutStaleLock() && PutOldFileAt(kGuardLockName, ""); }, UpdateOutcome::Written},
      {"a pipe for a guard, and no lock", [] { return PutPipeAt(kGuardLockName); },
       UpdateOutcome::Written},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(EmptyConfigFolder() && PutSettingsFile(kBothOn) && c.put());
    UpdateOutcome outcome = UpdateOutcome::Refused;
    const auto took =
        TimeWithoutHanging([] { FeedPipe(kGuardLockName); }, [&] { outcome = ToggleSound(); });
    EXPECT_LT(took, kHangBound);
    EXPECT_EQ(outcome, c.outcome);
  }
  EmptyConfigFolder();
}

}  // namespace
}  // namespace testing
}  // namespace vortane
