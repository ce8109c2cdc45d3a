#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <optional>

namespace vortane {

// The lock beside the settings file that a write of every running game holds for the few
// milliseconds of its work, in the form Qt's lock files take, so that two games never lose each
// other's update. It never waits more than a moment, and never on anything but a lock file.
class SettingsLock {
 public:
  // The lock file's path, in the system's own bytes.
  explicit SettingsLock(const QByteArray& path);
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  ~SettingsLock();

  // Whether the lock is now ours: false when another game's write holds it for longer than a
  // moment, or something other than a lock file is in its place.
  bool Take();

 private:
  // The lock's path as Qt can be given it.
  std::optional<QString> PathForQt(const QByteArray& path);

  const QByteArray path_;
  // Held open while the lock is, when the folder's name is no text that Qt can pass on.
  int folder_ = -1;
  std::optional<QLockFile> lock_;
};

}  // namespace vortane
