#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "settings/settings_text.h"

namespace vortane {
namespace {

constexpr qsizetype kLeftoverMarkLength = 6;

bool IsRegularFileOfSaneSize(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_size <= kSettingsFileLimit;
}

bool IsLeftoverMark(QStringView mark) {
  return mark.size() == kLeftoverMarkLength && std::all_of(mark.begin(), mark.end(), [](QChar c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

std::optional<QByteArray> ReadOpenedFile(int handle) {
  struct stat status {};
  if (fstat(handle, &status) != 0 || !IsRegularFileOfSaneSize(status)) return {};
  QFile file;
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return {};
  QByteArray bytes = file.read(kSettingsFileLimit + 1);
  if (bytes.size() > kSettingsFileLimit || file.error() != QFileDevice::NoError) return {};
  return bytes;
}

// A player may keep a file of their own under a name like a leftover's ("ZRW38204.conf.backup"):
// only what a cut-short write of ours could hold, nothing or a settings text, is taken away.
bool HoldsOnlySettings(const QString& path) {
  const std::optional<QByteArray> bytes = ReadSettingsFile(path);
  return bytes && (bytes->isEmpty() || SettingsText::Parse(bytes->toStdString()).has_value());
}

}  // namespace

std::optional<QByteArray> ReadSettingsFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  struct stat status {};
  if (stat(native.constData(), &status) != 0 || !IsRegularFileOfSaneSize(status)) return {};
  // Should a pipe or a device take the file's place between the look and the opening, it is
  // opened without waiting and then turned down.
  const int handle = open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return {};
  std::optional<QByteArray> bytes = ReadOpenedFile(handle);
  close(handle);
  return bytes;
}

std::optional<QString> WritableSettingsFile(const QString& path) {
  const QFileInfo entry(path);
  if (!entry.exists() && !entry.isSymLink()) return path;
  // Whatever a link leads to is judged, not the link itself.
  if (!entry.isFile()) return {};
  return entry.isSymLink() ? entry.canonicalFilePath() : path;
}

bool LockPlaceIsFree(const QString& path) {
  struct stat status {};
  if (lstat(QFile::encodeName(path).constData(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

void RemoveLeftoverWrites(const QString& file) {
  const QFileInfo target(file);
  const QString prefix = target.fileName() + '.';
  const QFileInfoList entries =
      target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries) {
    const QString name = entry.fileName();
    if (name.startsWith(prefix) && IsLeftoverMark(QStringView(name).mid(prefix.size())) &&
        HoldsOnlySettings(entry.filePath())) {
      QFile::remove(entry.filePath());
    }
  }
}

void ReplaceSettingsFile(const QString& file, const QByteArray& text) {
  QSaveFile save(file);
  // Never written in place: a crash must leave the old file or the new one, never half of it.
  save.setDirectWriteFallback(false);
  if (save.open(QIODevice::WriteOnly) && save.write(text) == text.size()) save.commit();
}

}  // namespace vortane
