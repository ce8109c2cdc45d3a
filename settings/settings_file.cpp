#include "settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace vortane {
namespace {

bool IsRegularFileOfSaneSize(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_size <= kSettingsFileLimit;
}

// "/a/b" gives "/a", while "/b" gives "/": cutting at a slash in first place would leave an empty
// name.
QByteArray FolderOf(const QByteArray& file) {
  const qsizetype slash = file.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : file.left(slash);
}

QByteArray NameOf(const QByteArray& file) { return file.mid(file.lastIndexOf('/') + 1); }

// The bytes of an opened file with the status they were read under.
std::optional<QByteArray> ReadOpenedFile(int handle, struct stat& status) {
  // The status is taken before the first byte, so a save during the read shows up later as a
  // difference in IsStillThere.
  if (fstat(handle, &status) != 0 || !IsRegularFileOfSaneSize(status)) return {};
  QByteArray bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t now = read(handle, buffer, sizeof buffer);
    if (now < 0 && errno == EINTR) continue;
    if (now < 0) return {};
    if (now == 0) return bytes;
    bytes.append(buffer, now);
    // The file may have grown since fstat, so the limit is held against what was really read.
    if (bytes.size() > kSettingsFileLimit) return {};
  }
}

// Should a pipe or a device take the file's place between the look and the opening, it is
// opened without waiting and then turned down.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::optional<SettingsPlace> PlaceOf(const QByteArray& file) {
  const int folder = open(FolderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return {};
  return SettingsPlace{OpenHandle(folder), NameOf(file)};
}

}  // namespace

std::optional<QByteArray> ReadSettingsFile(const QByteArray& path) {
  struct stat status {};
  if (stat(path.constData(), &status) != 0 || !IsRegularFileOfSaneSize(status)) return {};
  const int handle = open(path.constData(), kReadFlags);
  if (handle < 0) return {};
  std::optional<QByteArray> bytes = ReadOpenedFile(handle, status);
  close(handle);
  return bytes;
}

bool MakeFolder(const QByteArray& folder) {
  struct stat status {};
  if (stat(folder.constData(), &status) == 0) return S_ISDIR(status.st_mode);
  if (errno != ENOENT || folder.isEmpty() || folder == "/") return false;
  const QByteArray above = FolderOf(folder);
  if (!MakeFolder(above)) return false;
  if (mkdir(folder.constData(), 0700) != 0) return errno == EEXIST;
  // A folder made reaches the disk with the folder above it, which is synced at once, so that the
  // file a toggle puts into it stays there through a power cut.
  const int made_in = open(above.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (made_in >= 0) {
    fsync(made_in);
    close(made_in);
  }
  return true;
}

OpenHandle::OpenHandle(OpenHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

OpenHandle::~OpenHandle() {
  if (handle_ >= 0) close(handle_);
}

std::optional<SettingsPlace> WritablePlace(const QByteArray& path) {
  struct stat entry {};
  if (lstat(path.constData(), &entry) != 0) {
    return errno == ENOENT ? PlaceOf(path) : std::nullopt;
  }
  if (S_ISREG(entry.st_mode)) return PlaceOf(path);
  // Whatever a link leads to is judged, not the link itself.
  struct stat target {};
  if (!S_ISLNK(entry.st_mode) || stat(path.constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
    return {};
  }
  // Resolving the link gives the target's own folder and name; realpath allocates the result with
  // malloc, hence free.
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.constData(), nullptr),
                                                         &std::free);
  return real ? PlaceOf(QByteArray(real.get())) : std::nullopt;
}

std::optional<CurrentFile> ReadCurrentFile(const SettingsPlace& place) {
  // The name was a regular file when the place was found; a link put there since is not ours.
  const int handle = openat(place.folder.handle(), place.name.constData(), kReadFlags | O_NOFOLLOW);
  if (handle < 0) {
    // A missing file is an empty CurrentFile without status, which differs from nothing, the
    // answer for an unreadable one.
    return errno == ENOENT ? std::optional<CurrentFile>(CurrentFile{}) : std::nullopt;
  }
  // The handle is owned before the read, so a failed read closes it too.
  CurrentFile current{
      std::make_optional<struct stat>(), {}, std::make_optional<OpenHandle>(handle)};
  std::optional<QByteArray> bytes = ReadOpenedFile(handle, *current.status);
  if (!bytes) return {};
  current.bytes = std::move(*bytes);
  return current;
}

// The change time is left out, as a rename can alter it.
bool IsStillThere(int folder, const QByteArray& name, const struct stat& read) {
  struct stat now {};
  return fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         now.st_dev == read.st_dev && now.st_ino == read.st_ino && now.st_size == read.st_size &&
         now.st_mtim.tv_sec == read.st_mtim.tv_sec && now.st_mtim.tv_nsec == read.st_mtim.tv_nsec;
}

}  // namespace vortane
