#include "settings/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>

namespace vortane {
namespace {

// What a copy on its way is named after the file it replaces; nothing else makes such a name,
// so whatever bears it and is left over is ours to take away.
constexpr std::string_view kNewCopyMark = ".vortane-new-";
constexpr std::string_view kMarkLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kMarkLength = 6;
constexpr int kNamingTries = 8;
// A write takes milliseconds; a copy this old is no longer being written by anyone.
constexpr std::time_t kLeftoverAgeSeconds = 60;

struct FolderCloser {
  void operator()(DIR* folder) const { closedir(folder); }
};

bool IsRegularFileOfSaneSize(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_size <= kSettingsFileLimit;
}

QByteArray FolderOf(const QByteArray& file) {
  const qsizetype slash = file.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : file.left(slash);
}

QByteArray NameOf(const QByteArray& file) { return file.mid(file.lastIndexOf('/') + 1); }

bool IsNewCopyName(const QByteArray& name, const QByteArray& of) {
  const QByteArray prefix = of + QByteArray(kNewCopyMark.data(), kNewCopyMark.size());
  if (!name.startsWith(prefix) || name.size() != prefix.size() + kMarkLength) return false;
  const QByteArray mark = name.mid(prefix.size());
  return std::all_of(mark.begin(), mark.end(),
                     [](char c) { return kMarkLetters.find(c) != std::string_view::npos; });
}

QByteArray NewCopyName(const QByteArray& file) {
  QByteArray name = file + QByteArray(kNewCopyMark.data(), kNewCopyMark.size());
  for (qsizetype i = 0; i < kMarkLength; ++i) {
    name += kMarkLetters[QRandomGenerator::global()->bounded(int(kMarkLetters.size()))];
  }
  return name;
}

// A fresh file of ours beside file, opened for writing, or -1.
int CreateNewCopy(const QByteArray& file, QByteArray& name) {
  for (int attempt = 0; attempt < kNamingTries; ++attempt) {
    name = NewCopyName(file);
    const int handle = open(name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (handle >= 0 || errno != EEXIST) return handle;
  }
  return -1;
}

bool WriteAll(int handle, const QByteArray& text) {
  qsizetype written = 0;
  while (written < text.size()) {
    const ssize_t now = write(handle, text.constData() + written, size_t(text.size() - written));
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) return false;
    written += now;
  }
  return true;
}

// The copy takes the old file's permissions, so that a file the player keeps private stays so.
bool TakePermissionsOf(const QByteArray& file, int handle) {
  struct stat status {};
  if (stat(file.constData(), &status) != 0) return errno == ENOENT;
  return fchmod(handle, status.st_mode & 07777) == 0;
}

std::optional<QByteArray> ReadOpenedFile(int handle) {
  struct stat status {};
  if (fstat(handle, &status) != 0 || !IsRegularFileOfSaneSize(status)) return {};
  QByteArray bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t now = read(handle, buffer, sizeof buffer);
    if (now < 0 && errno == EINTR) continue;
    if (now < 0) return {};
    if (now == 0) return bytes;
    bytes.append(buffer, now);
    if (bytes.size() > kSettingsFileLimit) return {};
  }
}

}  // namespace

std::optional<QByteArray> ReadSettingsFile(const QByteArray& path) {
  struct stat status {};
  if (stat(path.constData(), &status) != 0 || !IsRegularFileOfSaneSize(status)) return {};
  // Should a pipe or a device take the file's place between the look and the opening, it is
  // opened without waiting and then turned down.
  const int handle = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return {};
  std::optional<QByteArray> bytes = ReadOpenedFile(handle);
  close(handle);
  return bytes;
}

bool NothingAt(const QByteArray& path) {
  struct stat status {};
  return lstat(path.constData(), &status) != 0 && errno == ENOENT;
}

std::optional<QByteArray> WritableSettingsFile(const QByteArray& path) {
  struct stat entry {};
  if (lstat(path.constData(), &entry) != 0) {
    return errno == ENOENT ? std::optional<QByteArray>(path) : std::nullopt;
  }
  if (S_ISREG(entry.st_mode)) return path;
  // Whatever a link leads to is judged, not the link itself.
  struct stat target {};
  if (!S_ISLNK(entry.st_mode) || stat(path.constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
    return {};
  }
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.constData(), nullptr),
                                                         &std::free);
  return real ? std::optional<QByteArray>(QByteArray(real.get())) : std::nullopt;
}

bool MakeFolder(const QByteArray& folder) {
  struct stat status {};
  if (stat(folder.constData(), &status) == 0) return S_ISDIR(status.st_mode);
  if (errno != ENOENT || folder.isEmpty() || folder == "/") return false;
  if (!MakeFolder(FolderOf(folder))) return false;
  return mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

void RemoveLeftoverWrites(const QByteArray& file) {
  const QByteArray folder = FolderOf(file);
  const QByteArray own_name = NameOf(file);
  const std::unique_ptr<DIR, FolderCloser> entries(opendir(folder.constData()));
  if (!entries) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(entries.get())) {
    const QByteArray name(entry->d_name);
    if (!IsNewCopyName(name, own_name)) continue;
    const QByteArray path = folder + '/' + name;
    struct stat status {};
    if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
        now - status.st_mtime >= kLeftoverAgeSeconds) {
      unlink(path.constData());
    }
  }
}

bool ReplaceSettingsFile(const QByteArray& file, const QByteArray& text) {
  QByteArray copy;
  const int handle = CreateNewCopy(file, copy);
  if (handle < 0) return false;
  // Never written in place: a crash must leave the old file or the new one, never half of it.
  const bool written =
      WriteAll(handle, text) && TakePermissionsOf(file, handle) && fsync(handle) == 0;
  const bool closed = close(handle) == 0;
  if (written && closed && rename(copy.constData(), file.constData()) == 0) return true;
  unlink(copy.constData());
  return false;
}

}  // namespace vortane
