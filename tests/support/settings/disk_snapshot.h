#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <map>

namespace vortane::testing {

// Every entry under a folder by its path relative to it: its kind and, for a link, where it
// leads; for a regular file, its permissions and a digest of its bytes, or for one far bigger
// than any settings file, its size and time of change. Links are not followed.
using DiskSnapshot = std::map<QString, QByteArray>;

inline constexpr qint64 kBiggestFileRead = 16 << 20;

inline QByteArray DescribeEntry(const QFileInfo& entry) {
  if (entry.isSymLink()) return "link to " + entry.symLinkTarget().toUtf8();
  if (entry.isDir()) return "folder";
  if (!entry.isFile()) return "special";
  if (entry.size() > kBiggestFileRead) {
    return "big file " + QByteArray::number(entry.size()) + " " +
           QByteArray::number(entry.lastModified().toMSecsSinceEpoch());
  }
  QFile file(entry.filePath());
  if (!file.open(QIODevice::ReadOnly)) return "unreadable file";
  return "file " + QByteArray::number(static_cast<int>(entry.permissions()), 16) + " " +
         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

inline DiskSnapshot TakeDiskSnapshot(const QString& root) {
  DiskSnapshot snapshot;
  QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  const QDir base(root);
  while (entries.hasNext()) {
    const QFileInfo entry(entries.next());
    snapshot[base.relativeFilePath(entry.filePath())] = DescribeEntry(entry);
  }
  return snapshot;
}

// The paths that came, went or changed between two snapshots.
inline QStringList ChangedPaths(const DiskSnapshot& before, const DiskSnapshot& after) {
  QStringList changed;
  for (const auto& [path, entry] : before) {
    const auto now = after.find(path);
    if (now == after.end() || now->second != entry) changed << path;
  }
  for (const auto& [path, entry] : after) {
    if (!before.contains(path)) changed << path;
  }
  return changed;
}

}  // namespace vortane::testing
