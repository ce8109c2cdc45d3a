#include "settings/settings_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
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

// A first file is made as any new file of the player's; the copy of an old one is the owner's
// alone until it has the old one's group.
mode_t ModeAtCreation(const CurrentFile& current) {
  return current.status ? current.status->st_mode & (S_IRUSR | S_IWUSR) : 0666;
}

// A fresh file of ours beside the file, opened for writing, or -1.
int CreateNewCopy(const SettingsPlace& place, mode_t mode, QByteArray& name) {
  for (int attempt = 0; attempt < kNamingTries; ++attempt) {
    name = NewCopyName(place.name);
    const int handle =
        openat(place.folder.handle(), name.constData(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (handle >= 0 || errno != EEXIST) return handle;
  }
  return -1;
}

// The copy takes the old file's group where the system lets the player give it, and then the
// old file's permissions: those of the group only when the group is the old one, since another
// group may hold people the old file kept out.
bool TakeMarksOf(const struct stat& old, int handle) {
  if (fchown(handle, uid_t(-1), old.st_gid) != 0 && errno != EPERM) return false;
  struct stat copy {};
  if (fstat(handle, &copy) != 0) return false;
  mode_t mode = old.st_mode & 07777;
  if (copy.st_gid != old.st_gid) mode &= ~mode_t(S_IRWXG | S_ISGID);
  return fchmod(handle, mode) == 0;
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

// Where no file stood when the settings were read, the copy goes in only while there is still
// none: a file another program has put there since must not be lost.
Replacement PutInEmptyPlace(int folder, const QByteArray& copy, const QByteArray& name) {
  if (renameat2(folder, copy.constData(), folder, name.constData(), RENAME_NOREPLACE) == 0) {
    return Replacement::Done;
  }
  Replacement outcome = errno == EEXIST ? Replacement::FileChanged : Replacement::Failed;
  // A file system that cannot rename without replacing can still give the copy a second name,
  // which fails just as well once a file is there.
  if (errno == EINVAL) {
    const bool linked = linkat(folder, copy.constData(), folder, name.constData(), 0) == 0;
    outcome = linked            ? Replacement::Done
              : errno == EEXIST ? Replacement::FileChanged
                                : Replacement::Failed;
  }
  unlinkat(folder, copy.constData(), 0);
  return outcome;
}

// The copy and the file trade names in one step; the old file then goes if it is the one that was
// read, and is put back otherwise, since another program saved it in between. The file is looked
// at once more just before, so that one saved during the write is not traded away even briefly.
Replacement SwapWithReadFile(int folder, const QByteArray& copy, const QByteArray& name,
                             const struct stat& read, const struct stat& ours) {
  if (!IsStillThere(folder, name, read)) {
    unlinkat(folder, copy.constData(), 0);
    return Replacement::FileChanged;
  }
  if (renameat2(folder, copy.constData(), folder, name.constData(), RENAME_EXCHANGE) != 0) {
    // A file system that cannot trade names takes the copy over the file just looked at.
    const int refused = errno;
    if (refused == EINVAL && renameat(folder, copy.constData(), folder, name.constData()) == 0) {
      return Replacement::Done;
    }
    unlinkat(folder, copy.constData(), 0);
    return refused == ENOENT ? Replacement::FileChanged : Replacement::Failed;
  }
  if (IsStillThere(folder, copy, read)) {
    unlinkat(folder, copy.constData(), 0);
    return Replacement::Done;
  }
  // Traded back only while ours still stands, and only ours is then removed: yet another save in
  // the microseconds between is that program's newest, which stays.
  if (IsStillThere(folder, name, ours) &&
      renameat2(folder, copy.constData(), folder, name.constData(), RENAME_EXCHANGE) == 0 &&
      IsStillThere(folder, copy, ours)) {
    unlinkat(folder, copy.constData(), 0);
  }
  return Replacement::FileChanged;
}

}  // namespace

Replacement ReplaceSettingsFile(const SettingsPlace& place, const CurrentFile& current,
                                const QByteArray& text) {
  const int folder = place.folder.handle();
  QByteArray copy;
  const int handle = CreateNewCopy(place, ModeAtCreation(current), copy);
  if (handle < 0) return Replacement::Failed;
  struct stat ours {};
  // Never written in place: a crash must leave the old file or the new one, never half of it.
  const bool written = (!current.status || TakeMarksOf(*current.status, handle)) &&
                       WriteAll(handle, text) && fsync(handle) == 0 && fstat(handle, &ours) == 0;
  const bool closed = close(handle) == 0;
  if (!written || !closed) {
    unlinkat(folder, copy.constData(), 0);
    return Replacement::Failed;
  }
  return current.status ? SwapWithReadFile(folder, copy, place.name, *current.status, ours)
                        : PutInEmptyPlace(folder, copy, place.name);
}

void RemoveLeftoverWrites(const SettingsPlace& place) {
  const int listed = dup(place.folder.handle());
  if (listed < 0) return;
  const std::unique_ptr<DIR, FolderCloser> entries(fdopendir(listed));
  if (!entries) {
    close(listed);
    return;
  }
  // The copy of the folder's handle shares its place in the listing.
  rewinddir(entries.get());
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = readdir(entries.get())) {
    const QByteArray name(entry->d_name);
    if (!IsNewCopyName(name, place.name)) continue;
    struct stat status {};
    if (fstatat(place.folder.handle(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && now - status.st_mtime >= kLeftoverAgeSeconds) {
      unlinkat(place.folder.handle(), name.constData(), 0);
    }
  }
}

}  // namespace vortane
