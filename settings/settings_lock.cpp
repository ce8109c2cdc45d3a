#include "settings/settings_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace vortane {
namespace {

// A live game holds the lock for the few milliseconds of one write, and Qt never breaks a lock
// whose holder still has it open; a lock older than this that nobody holds was left by a game
// that died.
constexpr int kStaleLockMilliseconds = 100;

// Qt writes a few short lines into a lock; anything bigger is no lock of a game's.
constexpr off_t kLockFileLimit = 4096;
// Before it breaks a lock that a dead game left, Qt takes a guard lock of this name beside it,
// so that two games never break it at once, and breaks a stale guard the same way in turn.
constexpr char kGuardLockSuffix[] = ".rmlock";

// Whether a lock may be taken at path: nothing is there, or a regular file that a live game may
// hold or a dead one left, and so on for the guard of each lock there, which Qt reads whole and
// waits on. Each is only looked at: anything else would make the lock wait, hang or fill the
// memory.
bool LockPlaceIsFree(const QByteArray& path) {
  for (QByteArray name = path;; name += kGuardLockSuffix) {
    struct stat status {};
    if (lstat(name.constData(), &status) != 0) return errno == ENOENT;
    if (!S_ISREG(status.st_mode) || status.st_size > kLockFileLimit) return false;
  }
}

bool SurvivesAsText(const QByteArray& name) {
  return QFile::encodeName(QFile::decodeName(name)) == name;
}

}  // namespace

SettingsLock::SettingsLock(const QByteArray& path) : path_(path) {}

SettingsLock::~SettingsLock() {
  // Qt lets the lock go through its path, which may lead through the folder held open.
  lock_.reset();
  if (folder_ >= 0) close(folder_);
}

LockOutcome SettingsLock::Take() {
  if (!LockPlaceIsFree(path_)) return LockOutcome::Refused;
  const std::optional<QString> path = PathForQt(path_);
  if (!path) return LockOutcome::Refused;
  lock_.emplace(*path);
  lock_->setStaleLockTime(kStaleLockMilliseconds);
  if (lock_->tryLock(0)) return LockOutcome::Taken;
  return lock_->error() == QLockFile::LockFailedError ? LockOutcome::Busy : LockOutcome::Refused;
}

std::optional<QString> SettingsLock::PathForQt(const QByteArray& path) {
  if (SurvivesAsText(path)) return QFile::decodeName(path);
  // Qt turns every path into text and back, which would lead a folder name that is not UTF-8
  // elsewhere; the folder held open is named by its number instead.
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray name = path.mid(slash + 1);
  if (slash < 0 || !SurvivesAsText(name)) return std::nullopt;
  folder_ =
      open(path.left(std::max<qsizetype>(slash, 1)).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return std::nullopt;
  return QString("/proc/self/fd/%1/").arg(folder_) + QFile::decodeName(name);
}

}  // namespace vortane
