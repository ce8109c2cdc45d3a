#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <cstdint>
#include <optional>

namespace vortane {

// Whether a write may go on now, later, or never.
enum class LockOutcome : std::uint8_t {
  Taken,
  // Another game's write holds it: the write is tried again a little later.
  Busy,
  // Something other than a lock file is in its place, or none can be made: the write is dropped.
  Refused,
};

// The lock beside the settings file that a write of every running game holds for the few
// milliseconds of its work, in the form Qt's lock files take, so that two games never lose each
// other's update. It never waits, and never opens anything but a lock file, nor the guard lock
// Qt takes beside one to break it.
class SettingsLock {
 public:
  // The lock file's path, in the system's own bytes.
  explicit SettingsLock(const QByteArray& path);
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  ~SettingsLock();

  // Tries once to make the lock ours; once for each lock.
  LockOutcome Take();

 private:
  // The lock's path as Qt can be given it.
  std::optional<QString> PathForQt(const QByteArray& path);

  const QByteArray path_;
  // Held open while the lock is, when the folder's name is no text that Qt can pass on.
  int folder_ = -1;
  std::optional<QLockFile> lock_;
};

}  // namespace vortane
