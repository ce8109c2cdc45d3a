#include "settings/file_settings_store.h"

#include <QDir>
#include <QLockFile>
#include <optional>

#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "settings/settings_text.h"

namespace vortane {
namespace {

// A live game holds the lock for the few milliseconds of one write, and Qt never breaks a lock
// whose holder still has it open; a lock older than this that nobody holds was left by a game
// that died.
constexpr int kStaleLockMilliseconds = 100;
// Time enough for another game's write, too short for the player to notice.
constexpr int kLockWaitMilliseconds = 300;

std::optional<SettingsText> ReadSettings(const QString& path) {
  const std::optional<QByteArray> bytes = ReadSettingsFile(path);
  if (!bytes) return std::nullopt;
  return SettingsText::Parse(std::string_view(bytes->constData(), bytes->size()));
}

}  // namespace

FileSettingsStore::FileSettingsStore() : folder_(UserConfigFolder()) {}

QString FileSettingsStore::FilePath(std::string_view application) const {
  return folder_ + '/' + QString::fromUtf8(application.data(), qsizetype(application.size())) +
         ".conf";
}

std::string FileSettingsStore::ReadValue(std::string_view application, std::string_view section,
                                         std::string_view key, std::string_view fallback) {
  if (folder_.isEmpty()) return std::string(fallback);
  const std::optional<SettingsText> settings = ReadSettings(FilePath(application));
  const std::string* value = settings ? settings->Find(section, key) : nullptr;
  return value ? *value : std::string(fallback);
}

void FileSettingsStore::WriteValue(std::string_view application, std::string_view section,
                                   std::string_view key, std::string_view text) {
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return;
  const QString path = FilePath(application);
  const std::optional<QString> file = WritableSettingsFile(path);
  const QString lock_path = path + ".lock";
  if (!file || !LockPlaceIsFree(lock_path)) return;
  QLockFile lock(lock_path);
  lock.setStaleLockTime(kStaleLockMilliseconds);
  if (!lock.tryLock(kLockWaitMilliseconds)) return;

  RemoveLeftoverWrites(*file);
  // Read again under the lock: another game may have changed the other entry meanwhile. A
  // damaged file is replaced by a fresh one.
  SettingsText settings = ReadSettings(*file).value_or(SettingsText());
  settings.Set(section, key, text);
  const std::string written = settings.Text();
  ReplaceSettingsFile(*file, QByteArray(written.data(), qsizetype(written.size())));
}

}  // namespace vortane
