#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vortane {

// Ours holds two short lines; anything bigger is not a settings file of ours.
inline constexpr qint64 kSettingsFileLimit = 64 * 1024;

// The bytes of the regular file at path, or at the end of a link there, if it holds no more
// than kSettingsFileLimit. Nothing for anything else: no file, a folder, a pipe, a device, a
// socket, a bigger file, or one that cannot be read. Never waits on what it finds.
std::optional<QByteArray> ReadSettingsFile(const QString& path);

// The file that a write to path replaces: path itself when nothing is there yet or a regular
// file is, the regular file a link there leads to, which keeps the link; nothing otherwise, so
// that neither a link nor what it leads to is ever harmed.
std::optional<QString> WritableSettingsFile(const QString& path);

// Whether a lock may be taken at path: nothing is there, or a regular file that a live
// instance may hold or a dead one left. Anything else would make the lock wait or hang.
bool LockPlaceIsFree(const QString& path);

// Removes the new copies that writes cut short by a crash left beside file: regular files
// named like it with a dot and six letters after it, as Qt's saving names them, that hold nothing
// or a settings text.
void RemoveLeftoverWrites(const QString& file);

// Replaces file whole by writing a new copy beside it and renaming it over the old one; where
// that cannot be done, leaves file as it was.
void ReplaceSettingsFile(const QString& file, const QByteArray& text);

}  // namespace vortane
