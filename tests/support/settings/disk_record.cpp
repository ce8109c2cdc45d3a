// The record stands in for the system's own calls, which the program under test reaches through
// the names defined here: each call goes on to the system's, and what it did in the folders
// recorded is noted.
#include "tests/support/settings/disk_record.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayList>
#include <condition_variable>
#include <cstdarg>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace vortane::testing {
namespace {

// Shared by the calls at the end of the file and the functions that start, stop and read a record.
// Every use takes the mutex first; the helpers that are given a Recorder& expect their caller to
// hold it already.
struct Recorder {
  std::mutex mutex;
  std::condition_variable changed;
  bool on = false;
  // Inode numbers are unique only within one file system, so the sets below mean nothing without
  // this device number.
  dev_t device = 0;
  DiskRecord record;
  // The folders and files below the root since the record began.
  std::set<ino_t> folders;
  std::set<ino_t> files;
  // Starting or stopping a record leaves these two as they are; HoldFileSyncs alone sets them.
  bool hold = false;
  std::chrono::milliseconds longest{0};
};

// Made on first use, so a system call that comes in while other statics are still being set up
// finds it ready.
Recorder& TheRecorder() {
  static Recorder recorder;
  return recorder;
}

template <typename Call>
Call SystemCall(const char* name) {
  // RTLD_NEXT skips the definition in this program and finds the next one, the system's. A plain
  // lookup by name could give back the function below, which would then call itself without end.
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// The number of a folder recorded, or 0.
ino_t RecordedFolder(const Recorder& recorder, const struct stat& status) {
  return recorder.on && S_ISDIR(status.st_mode) && status.st_dev == recorder.device &&
                 recorder.folders.contains(status.st_ino)
             ? status.st_ino
             : 0;
}

// AT_FDCWD is no open handle, so fstat fails on it and the answer is 0: calls made relative to the
// current folder are not noted.
ino_t RecordedFolder(const Recorder& recorder, int handle) {
  struct stat status {};
  return fstat(handle, &status) == 0 ? RecordedFolder(recorder, status) : 0;
}

QByteArray BytesOf(int handle) {
  // The handle may be open for writing only; the file is read through a handle of its own.
  const std::string path = "/proc/self/fd/" + std::to_string(handle);
  // Opening the /proc path gives a separate file position, so the program's own reads and writes
  // go on from where they were. If it can't be opened, the result is empty, just as for an empty
  // file.
  const int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  QByteArray bytes;
  if (reader < 0) return bytes;
  char buffer[4096];
  for (ssize_t now; (now = read(reader, buffer, sizeof buffer)) > 0;) bytes.append(buffer, now);
  close(reader);
  return bytes;
}

void Note(Recorder& recorder, DiskStep step) { recorder.record.steps.push_back(std::move(step)); }

// Takes the mutex itself, so it must not be called with it held. The callers run it after the
// system's call has succeeded, so a failed call leaves no step.
void NoteNamed(int folder, DiskStep::Kind kind, const char* name, const char* other) {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  if (const ino_t recorded = RecordedFolder(recorder, folder)) {
    Note(recorder, {kind, recorded, name, other ? other : "", 0, {}});
  }
}

void NoteCreated(Recorder& recorder, ino_t folder, const char* name, const struct stat& made) {
  (S_ISDIR(made.st_mode) ? recorder.folders : recorder.files).insert(made.st_ino);
  // The new folder gets its empty list among the starting folders, though it was not there at the
  // start. This does no harm: no name leads to it until its Create step is applied, and later
  // steps inside it then have a list to change.
  if (S_ISDIR(made.st_mode)) recorder.record.folders[made.st_ino] = {};
  Note(recorder, {DiskStep::Kind::Create, folder, name, {}, made.st_ino, {}});
}

// Whether the sync was recorded, and so needs no real one.
bool NoteSync(int handle) {
  Recorder& recorder = TheRecorder();
  std::unique_lock lock(recorder.mutex);
  struct stat status {};
  if (!recorder.on || fstat(handle, &status) != 0 || status.st_dev != recorder.device) return false;
  if (S_ISDIR(status.st_mode)) {
    const ino_t folder = RecordedFolder(recorder, status);
    if (folder) Note(recorder, {DiskStep::Kind::SyncFolder, folder, {}, {}, 0, {}});
    return folder != 0;
  }
  // A file that was neither there at the start nor noted as created gets a real sync and no step.
  if (!recorder.files.contains(status.st_ino)) return false;
  // The wait lets go of the mutex, so other threads can note steps and HoldFileSyncs can end the
  // hold. With no hold it returns at once.
  recorder.changed.wait_for(lock, recorder.longest, [&] { return !recorder.hold; });
  // The bytes are read after the wait, so the step holds what the file has when the sync ends, and
  // it stands after all steps noted during the wait.
  Note(recorder, {DiskStep::Kind::SyncFile, 0, {}, {}, status.st_ino, BytesOf(handle)});
  return true;
}

// Takes in the folder and all below it as they stand.
void TakeInFolder(Recorder& recorder, const QByteArray& path, ino_t number) {
  recorder.folders.insert(number);
  // A std::map keeps this reference valid while the recursion below adds further folders.
  auto& names = recorder.record.folders[number];
  DIR* entries = opendir(path.constData());
  if (!entries) return;
  while (const dirent* entry = readdir(entries)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    const QByteArray below = path + '/' + name;
    struct stat status {};
    // lstat does not follow links, so a link is neither a folder nor a regular file here and is
    // left out; a link to a folder above can't cause an endless descent.
    if (lstat(below.constData(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      names[name] = status.st_ino;
      TakeInFolder(recorder, below, status.st_ino);
    } else if (S_ISREG(status.st_mode)) {
      names[name] = status.st_ino;
      recorder.files.insert(status.st_ino);
      const int handle = open(below.constData(), O_RDONLY | O_CLOEXEC);
      // The name stays in the record without bytes, and ContentsAfterAPowerCut then gives the file
      // as empty until a sync of it is recorded.
      if (handle < 0) continue;
      recorder.record.bytes[status.st_ino] = BytesOf(handle);
      close(handle);
    }
  }
  closedir(entries);
}

// For "a" this gives ".", for "/a" it gives "/", and for "/a/b" it gives "/a".
QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

void StartDiskRecord(const QByteArray& root) {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  recorder.record = {};
  recorder.folders.clear();
  recorder.files.clear();
  struct stat status {};
  if (stat(root.constData(), &status) != 0) return;
  recorder.device = status.st_dev;
  recorder.record.root = status.st_ino;
  TakeInFolder(recorder, root, status.st_ino);
  recorder.on = true;
}

std::size_t DiskStepsSoFar() {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  return recorder.record.steps.size();
}

DiskRecord StopDiskRecord() {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  recorder.on = false;
  // Moves the record out and leaves an empty one behind. The sets of folders and files stay filled
  // until the next start, but are not consulted while the record is off.
  return std::exchange(recorder.record, {});
}

void HoldFileSyncs(bool on, std::chrono::milliseconds longest) {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  recorder.hold = on;
  recorder.longest = longest;
  // Wakes every waiting sync to look at the hold again. One that still finds it on goes back to
  // waiting, with the time limit it began with.
  recorder.changed.notify_all();
}

namespace {

using Folders = std::map<ino_t, std::map<QByteArray, ino_t>>;

void Apply(const DiskStep& step, Folders& folders) {
  auto& names = folders[step.folder];
  switch (step.kind) {
    case DiskStep::Kind::Create:
      names[step.name] = step.file;
      return;
    case DiskStep::Kind::Rename:
      // The old name may be unknown, as when the file was opened without O_EXCL and so never noted
      // as created. The target then keeps what it had.
      if (names.contains(step.name)) names[step.other] = names[step.name];
      names.erase(step.name);
      return;
    case DiskStep::Kind::Exchange:
      if (names.contains(step.name) && names.contains(step.other)) {
        std::swap(names[step.name], names[step.other]);
      }
      return;
    case DiskStep::Kind::Link:
      if (names.contains(step.name)) names[step.other] = names[step.name];
      return;
    case DiskStep::Kind::Unlink:
      names.erase(step.name);
      return;
    case DiskStep::Kind::SyncFile:
    case DiskStep::Kind::SyncFolder:
      return;
  }
}

bool ChangesAName(const DiskStep& step) {
  return step.kind != DiskStep::Kind::SyncFile && step.kind != DiskStep::Kind::SyncFolder;
}

// Whether a sync of the step's folder follows it before the cut.
bool SurelyOnDisk(const DiskRecord& record, std::size_t step, std::size_t at) {
  // One folder sync covers all earlier changes in that folder, so the uncertain changes of a
  // folder are those after its last sync before the cut.
  for (std::size_t later = step + 1; later < at; ++later) {
    if (record.steps[later].kind == DiskStep::Kind::SyncFolder &&
        record.steps[later].folder == record.steps[step].folder) {
      return true;
    }
  }
  return false;
}

// The file at path in the folders, through the names of each folder on the way.
std::optional<ino_t> FileAt(const Folders& folders, ino_t root, const QByteArray& path) {
  ino_t here = root;
  for (const QByteArray& name : path.split('/')) {
    const auto folder = folders.find(here);
    // A name on the way that stands for a file has no list of its own, so a path leading through
    // it finds nothing.
    if (folder == folders.end()) return std::nullopt;
    const auto entry = folder->second.find(name);
    if (entry == folder->second.end()) return std::nullopt;
    here = entry->second;
  }
  return here;
}

}  // namespace

// Replays the record once for each possible outcome. Take Create "new", SyncFile, Rename "new" to
// "conf", SyncFolder. With `at` 4 both changes are sure and there is one result, the new bytes.
// With `at` 3 both are uncertain, giving three results for "conf": the old content, the old
// content again, then the new. The list may thus hold duplicates. `at` must not exceed the number
// of steps, as the index is not checked.
std::vector<std::optional<QByteArray>> ContentsAfterAPowerCut(const DiskRecord& record,
                                                              std::size_t at,
                                                              const QByteArray& path) {
  std::map<ino_t, QByteArray> bytes = record.bytes;
  std::vector<bool> on_disk(at);
  std::size_t uncertain = 0;
  for (std::size_t step = 0; step < at; ++step) {
    if (record.steps[step].kind == DiskStep::Kind::SyncFile) {
      // A later sync of the same file replaces the earlier bytes. This holds for every outcome,
      // since a file's sync does not depend on which names reached the disk.
      bytes[record.steps[step].file] = record.steps[step].bytes;
    }
    if (!ChangesAName(record.steps[step])) continue;
    on_disk[step] = SurelyOnDisk(record, step, at);
    if (!on_disk[step]) ++uncertain;
  }
  std::vector<std::optional<QByteArray>> contents;
  // The cut leaves every step that is surely on the disk and the first `reached` of the others.
  for (std::size_t reached = 0; reached <= uncertain; ++reached) {
    Folders folders = record.folders;
    std::size_t others = 0;
    for (std::size_t step = 0; step < at; ++step) {
      if (!ChangesAName(record.steps[step])) continue;
      // The count goes up only for uncertain steps, because || stops at a sure one. With `reached`
      // 1, the first uncertain step passes (0 < 1) and the second does not (1 < 1).
      if (on_disk[step] || others++ < reached) Apply(record.steps[step], folders);
    }
    const std::optional<ino_t> file = FileAt(folders, record.root, path);
    if (!file) {
      contents.push_back(std::nullopt);
    } else {
      const auto synced = bytes.find(*file);
      contents.push_back(synced == bytes.end() ? QByteArray() : synced->second);
    }
  }
  return contents;
}

}  // namespace vortane::testing

using vortane::testing::DiskStep;

extern "C" {

int openat(int folder, const char* name, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int, ...)>("openat");
  const int handle = system(folder, name, flags, mode);
  // Only with both flags does success prove that the name is new. With O_CREAT alone the file may
  // have been there before, so nothing is noted.
  if (handle < 0 || (flags & (O_CREAT | O_EXCL)) != (O_CREAT | O_EXCL)) return handle;
  auto& recorder = vortane::testing::TheRecorder();
  std::lock_guard lock(recorder.mutex);
  struct stat made {};
  const ino_t recorded = vortane::testing::RecordedFolder(recorder, folder);
  if (recorded && fstat(handle, &made) == 0) {
    vortane::testing::NoteCreated(recorder, recorded, name, made);
  }
  return handle;
}

// There is no folder handle here, so the folder above and the new one are both looked up by path
// once the folder is made. If either lookup fails, the step is dropped but the caller still gets
// the system's result.
int mkdir(const char* path, mode_t mode) {
  static const auto system = vortane::testing::SystemCall<int (*)(const char*, mode_t)>("mkdir");
  const int result = system(path, mode);
  if (result != 0) return result;
  auto& recorder = vortane::testing::TheRecorder();
  std::lock_guard lock(recorder.mutex);
  const QByteArray made_path(path);
  struct stat above {};
  struct stat made {};
  if (stat(vortane::testing::FolderOf(made_path).constData(), &above) != 0 ||
      stat(path, &made) != 0) {
    return result;
  }
  if (const ino_t recorded = vortane::testing::RecordedFolder(recorder, above)) {
    const QByteArray name = made_path.mid(made_path.lastIndexOf('/') + 1);
    vortane::testing::NoteCreated(recorder, recorded, name.constData(), made);
  }
  return result;
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to,
              unsigned int flags) {
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int, const char*, unsigned int)>(
          "renameat2");
  const int result = system(from_folder, from, to_folder, to, flags);
  // A step has room for one folder only, so a move between two different handles is not noted. The
  // handles themselves are compared, not the folders they stand for.
  if (result == 0 && from_folder == to_folder) {
    vortane::testing::NoteNamed(
        from_folder,
        (flags & RENAME_EXCHANGE) != 0 ? DiskStep::Kind::Exchange : DiskStep::Kind::Rename, from,
        to);
  }
  return result;
}

int renameat(int from_folder, const char* from, int to_folder, const char* to) {
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int, const char*)>("renameat");
  const int result = system(from_folder, from, to_folder, to);
  if (result == 0 && from_folder == to_folder) {
    vortane::testing::NoteNamed(from_folder, DiskStep::Kind::Rename, from, to);
  }
  return result;
}

int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) {
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int, const char*, int)>("linkat");
  const int result = system(from_folder, from, to_folder, to, flags);
  if (result == 0 && from_folder == to_folder) {
    vortane::testing::NoteNamed(from_folder, DiskStep::Kind::Link, from, to);
  }
  return result;
}

// Removing a folder with AT_REMOVEDIR comes through here too and is noted as Unlink like a file.
int unlinkat(int folder, const char* name, int flags) {
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int)>("unlinkat");
  const int result = system(folder, name, flags);
  if (result == 0) vortane::testing::NoteNamed(folder, DiskStep::Kind::Unlink, name, nullptr);
  return result;
}

// A recorded sync reports success without touching the disk; any other handle gets the system's
// real sync and its result.
int fsync(int handle) {
  static const auto system = vortane::testing::SystemCall<int (*)(int)>("fsync");
  return vortane::testing::NoteSync(handle) ? 0 : system(handle);
}

}  // extern "C"
