// The marks the player puts on the settings file, its permissions, its group and its being
// read-only, hold through every toggle, from the first moment of each new copy on.
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "settings/file_settings_store.h"
#include "tests/support/settings/config_folder.h"

namespace vortane::testing {
namespace {

constexpr uid_t kNobody = 65534;

QByteArray FileName() { return QFile::encodeName(SettingsFilePath()); }

struct stat StatusOf(const QByteArray& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.constData(), &status), 0) << path.toStdString();
  return status;
}

void Toggle(FileSettingsStore& store, int turn) {
  store.WriteValue("ZRW38204", "VORTANE", "SOUND", turn % 2 == 0 ? "1" : "0");
}

// A game that starts, turns the beep off and ends.
void ToggleOnce() {
  FileSettingsStore store;
  Toggle(store, 0);
}

class SettingsMarks : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EmptyConfigFolder()); }
  void TearDown() override { EmptyConfigFolder(); }
};

// Looks at every new copy the moment the folder tells of it and keeps the permissions it had.
class CopyWatch {
 public:
  explicit CopyWatch(const QString& folder)
      : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), folder_(QFile::encodeName(folder)) {
    EXPECT_GE(inotify_add_watch(watch_, folder_.constData(), IN_CREATE), 0);
    thread_ = std::thread([this] {
      while (!stop_) TakeEvents();
    });
  }
  ~CopyWatch() {
    stop_ = true;
    thread_.join();
    close(watch_);
  }
  std::vector<mode_t> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void TakeEvents() {
    pollfd ready{watch_, POLLIN, 0};
    if (poll(&ready, 1, 10) <= 0) return;
    alignas(inotify_event) char buffer[4096];
    const ssize_t got = read(watch_, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += ssize_t(sizeof(inotify_event) + event->len);
      const QByteArray name(event->len > 0 ? event->name : "");
      struct stat status {};
      if (name.contains(".vortane-new-") &&
          lstat((folder_ + '/' + name).constData(), &status) == 0) {
        std::lock_guard lock(mutex_);
        seen_.push_back(status.st_mode & 07777);
      }
    }
  }

  const int watch_;
  const QByteArray folder_;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::vector<mode_t> seen_;
  std::thread thread_;
};

TEST_F(SettingsMarks, NoNewCopyOfAPrivateFileIsEverReadableByAnyoneElse) {
  ASSERT_TRUE(PutSettingsFile("[VORTANE]\nSOUND=1\n"));
  ASSERT_EQ(chmod(FileName().constData(), 0600), 0);
  // The usual umask, which lets everyone read a new file.
  const mode_t umask_before = umask(022);
  std::vector<mode_t> seen;
  {
    CopyWatch watch(ConfigFolder());
    {
      FileSettingsStore store;
      for (int turn = 0; turn < 300; ++turn) Toggle(store, turn);
    }
    seen = watch.Seen();
  }
  umask(umask_before);
  EXPECT_FALSE(seen.empty());
  for (const mode_t mode : seen) EXPECT_EQ(mode & ~mode_t(0600), 0u) << std::oct << mode;
  EXPECT_EQ(StatusOf(FileName()).st_mode & 07777, 0600u);
}

// Whatever its permissions, a file without the owner's leave to write is the player's to keep as
// it is; the toggle holds for the run.
TEST_F(SettingsMarks, AFileThePlayerMadeReadOnlyIsNeverReplaced) {
  for (const mode_t mode : {0444, 0400, 0555}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(PutSettingsFile("[VORTANE]\nSOUND=1\n"));
    ASSERT_EQ(chmod(FileName().constData(), mode), 0);
    const struct stat before = StatusOf(FileName());
    ToggleOnce();
    const struct stat after = StatusOf(FileName());
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[VORTANE]\nSOUND=1\n");
    ASSERT_EQ(chmod(FileName().constData(), 0600), 0);
  }
}

// Toggles as a player who belongs to the given groups besides a group of the player's own. The
// superuser becomes such a player in a child; anyone else is one already, or has no such group.
bool ToggleAsAPlayerIn(const std::vector<gid_t>& groups) {
  if (geteuid() != 0) {
    ToggleOnce();
    return true;
  }
  if (chmod(QFile::encodeName(ConfigFolder()).constData(), 0777) != 0) return false;
  std::vector<gid_t> all = {kNobody};
  all.insert(all.end(), groups.begin(), groups.end());
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped =
        setgroups(all.size(), all.data()) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    if (dropped) ToggleOnce();
    _exit(dropped ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// A group besides the player's own that the player may give a file: made up for the child the
// superuser starts, one of the player's otherwise.
std::optional<gid_t> SecondGroup() {
  if (geteuid() == 0) return 4242;
  std::array<gid_t, 64> groups{};
  const int count = getgroups(int(groups.size()), groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[i] != getegid()) return groups[i];
  }
  return std::nullopt;
}

TEST_F(SettingsMarks, AToggleKeepsTheFilesGroupWhereThePlayerMayGiveIt) {
  const std::optional<gid_t> second = SecondGroup();
  // Without a second group, the player's own is the one to keep.
  const gid_t group = second.value_or(getegid());
  const uid_t owner = geteuid() == 0 ? kNobody : geteuid();
  ASSERT_TRUE(PutSettingsFile("[VORTANE]\nSOUND=0\n"));
  ASSERT_EQ(chown(FileName().constData(), owner, group), 0);
  ASSERT_EQ(chmod(FileName().constData(), 0640), 0);
  ASSERT_TRUE(ToggleAsAPlayerIn(second ? std::vector<gid_t>{*second} : std::vector<gid_t>{}));
  const struct stat after = StatusOf(FileName());
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  QFile file(SettingsFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[VORTANE]\nSOUND=1\n");
}

// Only the superuser can make a player's file belong to a group the player is not in: the copy
// then cannot have that group, and so lets no group in at all.
TEST_F(SettingsMarks, ACopyThatCannotHaveTheFilesGroupLetsNoGroupIn) {
  const bool superuser = geteuid() == 0;
  const gid_t foreign = 4343;
  ASSERT_TRUE(PutSettingsFile("[VORTANE]\nSOUND=0\n"));
  if (superuser) {
    ASSERT_EQ(chown(FileName().constData(), kNobody, foreign), 0);
  }
  ASSERT_EQ(chmod(FileName().constData(), 0640), 0);
  const struct stat before = StatusOf(FileName());
  ASSERT_TRUE(ToggleAsAPlayerIn({}));
  const struct stat after = StatusOf(FileName());
  // A player who is no superuser owns the file in a group of the player's, which it keeps.
  EXPECT_EQ(after.st_mode & 07777, superuser ? 0600u : 0640u);
  EXPECT_EQ(after.st_gid, superuser ? gid_t(kNobody) : before.st_gid);
}

}  // namespace
}  // namespace vortane::testing
