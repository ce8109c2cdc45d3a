#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vortane::testing {

// What the program asked of the system in a folder and the folders below it, in order, as far as
// it decides what a power cut leaves there: the names made (files and folders), traded, renamed,
// linked and removed, each in its folder; the files synced with the bytes they then held; and the
// syncs of the folders themselves.
struct DiskStep {
  enum class Kind : std::uint8_t { Create, Rename, Exchange, Link, Unlink, SyncFile, SyncFolder };
  Kind kind;
  // The folder the name is in, or the folder synced.
  ino_t folder = 0;
  // Create, Unlink: the name; Rename, Link: from; Exchange: one of the two.
  QByteArray name;
  // Rename, Link: to; Exchange: the other.
  QByteArray other;
  // Create: what the new name stands for; SyncFile: the file synced.
  ino_t file = 0;
  // SyncFile: what the file held when it was synced.
  QByteArray bytes;
};

struct DiskRecord {
  ino_t root = 0;
  // What each folder held when the record began, and the bytes of each file, all of it taken as
  // on the disk.
  std::map<ino_t, std::map<QByteArray, ino_t>> folders;
  std::map<ino_t, QByteArray> bytes;
  std::vector<DiskStep> steps;
};

// Records, from now on, what is asked of the system in root and the folders below it, those made
// meanwhile included; what they hold now is taken to be on the disk. The syncs are recorded, not
// made. Only one record at a time, for the whole process.
void StartDiskRecord(const QByteArray& root);
// How many steps are recorded so far: a moment a power cut may strike.
std::size_t DiskStepsSoFar();
// Ends the record and gives it.
DiskRecord StopDiskRecord();

// While on, every sync of a file recorded waits, as on a slow disk, until this is turned off or
// the wait has lasted the given time.
void HoldFileSyncs(bool on, std::chrono::milliseconds longest = std::chrono::seconds(5));

// Every content the file at path (below the record's root) may have after a power cut once the
// first `at` steps of the record were made, or nothing where the cut may leave no file there.
// Under the rules of a journalled file system that keeps the order of what it is asked: a name
// made, changed or removed surely reaches the disk only with a later sync of its folder, but of
// the others any number may have reached it, in their order; a file's bytes reach the disk only
// with its own sync, and a file never synced may come back empty.
std::vector<std::optional<QByteArray>> ContentsAfterAPowerCut(const DiskRecord& record,
                                                              std::size_t at,
                                                              const QByteArray& path);

}  // namespace vortane::testing
