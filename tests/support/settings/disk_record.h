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

// What the program asked of the system in one folder, in order, as far as it decides what a
// power cut leaves there: the names made, traded, renamed, linked and removed, the files synced
// with the bytes they then held, and the syncs of the folder itself.
struct DiskStep {
  enum class Kind : std::uint8_t { Create, Rename, Exchange, Link, Unlink, SyncFile, SyncFolder };
  Kind kind;
  // Create, Unlink, SyncFile: the name or file; Rename, Link: from; Exchange: one of the two.
  QByteArray name;
  // Rename, Link: to; Exchange: the other.
  QByteArray other;
  // Create, SyncFile: the file's number.
  ino_t file = 0;
  // SyncFile: what the file held when it was synced.
  QByteArray bytes;
};

struct DiskRecord {
  // What the folder held when the record began, all of it taken as on the disk.
  std::map<QByteArray, ino_t> names;
  std::map<ino_t, QByteArray> bytes;
  std::vector<DiskStep> steps;
};

// Records, from now on, what is asked of the system in folder and of the files in it; the folder
// and its files are taken as they stand now to be on the disk. The syncs are recorded, not made.
// Only one folder at a time, for the whole process.
void StartDiskRecord(const QByteArray& folder);
// How many steps are recorded so far: a moment a power cut may strike.
std::size_t DiskStepsSoFar();
// Ends the record and gives it.
DiskRecord StopDiskRecord();

// While on, every sync of a file in the folder recorded waits, as on a slow disk, until this is
// turned off or the wait has lasted the given time.
void HoldFileSyncs(bool on, std::chrono::milliseconds longest = std::chrono::seconds(5));

// Every content the file under name may have after a power cut once the first `at` steps of the
// record were made, or nothing where the cut may leave no file of that name. Under the rules of a
// journalled file system that keeps the order of what it is asked: a name made, changed or removed
// reaches the disk only with a sync of its folder, but those after the last such sync may have
// reached it in any number, in their order; a file's bytes reach the disk only with its own sync.
std::vector<std::optional<QByteArray>> ContentsAfterAPowerCut(const DiskRecord& record,
                                                              std::size_t at,
                                                              const QByteArray& name);

}  // namespace vortane::testing
