#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <array>
#include <optional>

#include "tests/support/temp_folder.h"

namespace vortane::testing {

// The store settles the user's configuration folder when it is made, so the whole test program
// gets one temporary folder, pointed to before any store exists.
inline QString ConfigFolder() {
  static const TempFolder folder;
  static const QString path = QString::fromStdString(folder.Path().string());
  static const bool pointed = qputenv("XDG_CONFIG_HOME", path.toUtf8());
  return pointed ? path : QString();
}

inline QString InConfigFolder(const QString& relative) { return ConfigFolder() + "/" + relative; }

// Where the game keeps its options.
inline QString SettingsFilePath() { return InConfigFolder("ZRW38204.conf"); }

// Leaves the folder there and empty, whatever a test before put in or in place of it.
inline bool EmptyConfigFolder() {
  QFile::setPermissions(ConfigFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::remove(ConfigFolder());
  QDir(ConfigFolder()).removeRecursively();
  return QDir().mkpath(ConfigFolder());
}

// A file of these bytes in the folder, as if put there from outside, with its folders.
inline bool PutFileAt(const QString& relative, const QByteArray& bytes) {
  const QString path = InConfigFolder(relative);
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size();
}

inline bool PutSettingsFile(const QByteArray& bytes) { return PutFileAt("ZRW38204.conf", bytes); }

// A file put there the given number of seconds ago, as what a crash then left behind.
inline bool PutFileMadeAgo(const QString& relative, const QByteArray& bytes, int seconds) {
  if (!PutFileAt(relative, bytes)) return false;
  QFile file(InConfigFolder(relative));
  const QDateTime then = QDateTime::currentDateTime().addSecs(-seconds);
  return file.open(QIODevice::ReadWrite) &&
         file.setFileTime(then, QFileDevice::FileModificationTime);
}

// A file put there an hour ago, as what a crash long past left behind.
inline bool PutOldFileAt(const QString& relative, const QByteArray& bytes) {
  return PutFileMadeAgo(relative, bytes, 3600);
}

// Nobody, not even the superuser, can write into a folder that is a file.
inline bool PutFileInPlaceOfConfigFolder() {
  if (!QDir(ConfigFolder()).removeRecursively()) return false;
  QFile in_the_way(ConfigFolder());
  return in_the_way.open(QIODevice::WriteOnly);
}

// Puts back, at its end, what decides where the settings file lies: the variables the store
// reads and the current folder, which a relative path would lean on.
class SavedConfigLocation {
 public:
  SavedConfigLocation() : current_(QDir::currentPath()) {
    ConfigFolder();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (qEnvironmentVariableIsSet(kNames[i])) values_[i] = qgetenv(kNames[i]);
    }
  }
  ~SavedConfigLocation() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (values_[i]) {
        qputenv(kNames[i], *values_[i]);
      } else {
        qunsetenv(kNames[i]);
      }
    }
    QDir::setCurrent(current_);
  }
  SavedConfigLocation(const SavedConfigLocation&) = delete;
  SavedConfigLocation& operator=(const SavedConfigLocation&) = delete;

 private:
  static constexpr std::array<const char*, 3> kNames{"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"};
  std::array<std::optional<QByteArray>, 3> values_;
  QString current_;
};

}  // namespace vortane::testing
