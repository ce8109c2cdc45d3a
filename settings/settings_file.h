#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <optional>

namespace vortane {

// Every path here is in the system's own bytes, so that any folder the player has can hold the
// file.

// Ours holds two short lines, and a player's file shared with other programs may hold up to
// 64 KiB; above that lies room for the game's own group and entries, so that a toggle never
// makes a file too big to be read back. Anything bigger is not a settings file of ours.
inline constexpr qint64 kRoomForOwnEntries = 1024;
inline constexpr qint64 kSettingsFileLimit = 64 * 1024 + kRoomForOwnEntries;

// The bytes of the regular file at path, or at the end of a link there, if it holds no more
// than kSettingsFileLimit. Nothing for anything else: no file, a folder, a pipe, a device, a
// socket, a bigger file, or one that cannot be read. Never waits on what it finds.
std::optional<QByteArray> ReadSettingsFile(const QByteArray& path);

// Makes the folder with the folders above it, as the player alone may enter them, each on the
// disk before the next is made in it; whether it is there now.
bool MakeFolder(const QByteArray& folder);

// A file or a folder held open, and closed when this goes.
class OpenHandle {
 public:
  explicit OpenHandle(int handle) : handle_(handle) {}
  OpenHandle(OpenHandle&& other) noexcept;
  OpenHandle& operator=(OpenHandle&&) = delete;
  ~OpenHandle();

  int handle() const { return handle_; }

 private:
  int handle_;
};

// Where a write puts the settings: a name in a folder held open. Every step of one write works
// inside that folder, so that what it read in one folder is never put into another that has
// been renamed or linked in its place meanwhile.
struct SettingsPlace {
  OpenHandle folder;
  QByteArray name;
};

// The place a write to path replaces: path itself when nothing is there yet or a regular file
// is, the regular file a link there leads to, which keeps the link; nothing otherwise, so that
// neither a link nor what it leads to is ever harmed.
std::optional<SettingsPlace> WritablePlace(const QByteArray& path);

// What a write finds at its place: no file at all, or a regular file read whole.
struct CurrentFile {
  // The file's status as it was read; nothing when there was no file.
  std::optional<struct stat> status;
  QByteArray bytes;
  // The file stays open until it is replaced, so that no file made meanwhile can have its
  // number and pass for it.
  std::optional<OpenHandle> held;
};

// The file at place as it stands now; nothing when something is there that cannot be read
// whole (too big, not a regular file, not readable), which then must stay as it is.
std::optional<CurrentFile> ReadCurrentFile(const SettingsPlace& place);

// Whether the file a write read is still there under name, with the bytes it had, though it may
// have been renamed: a write replaces nothing else.
bool IsStillThere(int folder, const QByteArray& name, const struct stat& read);

}  // namespace vortane
