// The record stands in for the system's own calls, which the program under test reaches through
// the names defined here: each call goes on to the system's, and what it did in the folder
// recorded is noted.
#include "tests/support/settings/disk_record.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdarg>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace vortane::testing {
namespace {

struct Recorder {
  std::mutex mutex;
  std::condition_variable changed;
  bool on = false;
  dev_t device = 0;
  ino_t folder = 0;
  DiskRecord record;
  // The files the folder has held since the record began.
  std::set<ino_t> files;
  bool hold = false;
  std::chrono::milliseconds longest{0};
};

Recorder& TheRecorder() {
  static Recorder recorder;
  return recorder;
}

template <typename Call>
Call SystemCall(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

bool IsRecordedFolder(const Recorder& recorder, int folder) {
  struct stat status {};
  return recorder.on && fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_dev == recorder.device && status.st_ino == recorder.folder;
}

QByteArray BytesOf(int handle) {
  // The handle may be open for writing only; the file is read through a handle of its own.
  const std::string path = "/proc/self/fd/" + std::to_string(handle);
  const int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  QByteArray bytes;
  if (reader < 0) return bytes;
  char buffer[4096];
  for (ssize_t now; (now = read(reader, buffer, sizeof buffer)) > 0;) bytes.append(buffer, now);
  close(reader);
  return bytes;
}

void Note(Recorder& recorder, DiskStep step) { recorder.record.steps.push_back(std::move(step)); }

void NoteNamed(int folder, DiskStep::Kind kind, const char* name, const char* other) {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  if (IsRecordedFolder(recorder, folder)) Note(recorder, {kind, name, other ? other : "", 0, {}});
}

// Whether the sync was recorded, and so needs no real one.
bool NoteSync(int handle) {
  Recorder& recorder = TheRecorder();
  std::unique_lock lock(recorder.mutex);
  struct stat status {};
  if (!recorder.on || fstat(handle, &status) != 0 || status.st_dev != recorder.device) return false;
  if (S_ISDIR(status.st_mode)) {
    if (status.st_ino != recorder.folder) return false;
    Note(recorder, {DiskStep::Kind::SyncFolder, {}, {}, 0, {}});
    return true;
  }
  if (!recorder.files.contains(status.st_ino)) return false;
  recorder.changed.wait_for(lock, recorder.longest, [&] { return !recorder.hold; });
  Note(recorder, {DiskStep::Kind::SyncFile, {}, {}, status.st_ino, BytesOf(handle)});
  return true;
}

}  // namespace

void StartDiskRecord(const QByteArray& folder) {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  recorder.record = {};
  recorder.files.clear();
  struct stat status {};
  if (stat(folder.constData(), &status) != 0) return;
  recorder.device = status.st_dev;
  recorder.folder = status.st_ino;
  DIR* entries = opendir(folder.constData());
  if (!entries) return;
  while (const dirent* entry = readdir(entries)) {
    const QByteArray path = folder + '/' + entry->d_name;
    struct stat file {};
    if (lstat(path.constData(), &file) != 0 || !S_ISREG(file.st_mode)) continue;
    recorder.record.names[entry->d_name] = file.st_ino;
    recorder.files.insert(file.st_ino);
    const int handle = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
      recorder.record.bytes[file.st_ino] = BytesOf(handle);
      close(handle);
    }
  }
  closedir(entries);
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
  return std::exchange(recorder.record, {});
}

void HoldFileSyncs(bool on, std::chrono::milliseconds longest) {
  Recorder& recorder = TheRecorder();
  std::lock_guard lock(recorder.mutex);
  recorder.hold = on;
  recorder.longest = longest;
  recorder.changed.notify_all();
}

namespace {

void Apply(const DiskStep& step, std::map<QByteArray, ino_t>& names) {
  switch (step.kind) {
    case DiskStep::Kind::Create:
      names[step.name] = step.file;
      return;
    case DiskStep::Kind::Rename:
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

}  // namespace

std::vector<std::optional<QByteArray>> ContentsAfterAPowerCut(const DiskRecord& record,
                                                              std::size_t at,
                                                              const QByteArray& name) {
  std::size_t folder_synced = 0;
  std::map<ino_t, QByteArray> bytes = record.bytes;
  for (std::size_t step = 0; step < at; ++step) {
    if (record.steps[step].kind == DiskStep::Kind::SyncFolder) folder_synced = step + 1;
    if (record.steps[step].kind == DiskStep::Kind::SyncFile) {
      bytes[record.steps[step].file] = record.steps[step].bytes;
    }
  }
  std::map<QByteArray, ino_t> names = record.names;
  for (std::size_t step = 0; step < folder_synced; ++step) Apply(record.steps[step], names);
  const auto content = [&]() -> std::optional<QByteArray> {
    const auto file = names.find(name);
    if (file == names.end()) return std::nullopt;
    // A file never synced may come back empty.
    const auto synced = bytes.find(file->second);
    return synced == bytes.end() ? QByteArray() : synced->second;
  };
  std::vector<std::optional<QByteArray>> contents{content()};
  for (std::size_t step = folder_synced; step < at; ++step) {
    Apply(record.steps[step], names);
    contents.push_back(content());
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
  if (handle < 0 || (flags & (O_CREAT | O_EXCL)) != (O_CREAT | O_EXCL)) return handle;
  auto& recorder = vortane::testing::TheRecorder();
  std::lock_guard lock(recorder.mutex);
  struct stat status {};
  if (vortane::testing::IsRecordedFolder(recorder, folder) && fstat(handle, &status) == 0) {
    recorder.files.insert(status.st_ino);
    vortane::testing::Note(recorder, {DiskStep::Kind::Create, name, {}, status.st_ino, {}});
  }
  return handle;
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to,
              unsigned int flags) {
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int, const char*, unsigned int)>(
          "renameat2");
  const int result = system(from_folder, from, to_folder, to, flags);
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

int unlinkat(int folder, const char* name, int flags) {
  static const auto system =
      vortane::testing::SystemCall<int (*)(int, const char*, int)>("unlinkat");
  const int result = system(folder, name, flags);
  if (result == 0) vortane::testing::NoteNamed(folder, DiskStep::Kind::Unlink, name, nullptr);
  return result;
}

int fsync(int handle) {
  static const auto system = vortane::testing::SystemCall<int (*)(int)>("fsync");
  return vortane::testing::NoteSync(handle) ? 0 : system(handle);
}

}  // extern "C"
