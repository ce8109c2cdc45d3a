#pragma once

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

// Whether nothing at all, not even a link that leads nowhere, is at path.
bool NothingAt(const QByteArray& path);

// The file that a write to path replaces: path itself when nothing is there yet or a regular
// file is, the regular file a link there leads to, which keeps the link; nothing otherwise, so
// that neither a link nor what it leads to is ever harmed.
std::optional<QByteArray> WritableSettingsFile(const QByteArray& path);

// Makes the folder with the folders above it, as the player alone may enter them; whether it is
// there now.
bool MakeFolder(const QByteArray& folder);

// Removes the new copies that writes of ours cut short by a crash left beside file: regular
// files named by ReplaceSettingsFile alone, old enough that no write can still be making them.
void RemoveLeftoverWrites(const QByteArray& file);

// Replaces file whole by writing a new copy beside it, under a name that only this makes, and
// renaming it over the old one, whose permissions it takes; where that cannot be done, leaves
// file as it was. Whether file now holds text.
bool ReplaceSettingsFile(const QByteArray& file, const QByteArray& text);

}  // namespace vortane
