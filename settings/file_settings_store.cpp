#include "settings/file_settings_store.h"

#include <optional>

#include "settings/settings_file.h"
#include "settings/settings_lock.h"
#include "settings/settings_path.h"
#include "settings/settings_text.h"

namespace vortane {
namespace {

std::optional<SettingsText> ParseBytes(const QByteArray& bytes) {
  return SettingsText::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<SettingsText> ReadSettings(const QByteArray& path) {
  const std::optional<QByteArray> bytes = ReadSettingsFile(path);
  if (!bytes) return std::nullopt;
  return ParseBytes(*bytes);
}

// The settings a write starts from: the file's, or none where there is no file yet; nothing
// where a file is there that cannot be read whole, which then stays as it is.
std::optional<SettingsText> SettingsToChange(const QByteArray& file) {
  if (NothingAt(file)) return SettingsText::Parse("");
  return ReadSettings(file);
}

}  // namespace

FileSettingsStore::FileSettingsStore() : folder_(UserConfigFolder()) {}

QByteArray FileSettingsStore::FilePath(std::string_view application) const {
  return folder_ + '/' + QByteArray(application.data(), qsizetype(application.size())) + ".conf";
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
  if (folder_.isEmpty() || !MakeFolder(folder_)) return;
  const QByteArray path = FilePath(application);
  const std::optional<QByteArray> file = WritableSettingsFile(path);
  if (!file) return;
  SettingsLock lock(path + ".lock");
  if (!lock.Take()) return;

  RemoveLeftoverWrites(*file);
  // Read again under the lock: another game may have changed the other entry meanwhile.
  std::optional<SettingsText> settings = SettingsToChange(*file);
  if (!settings) return;
  settings->Set(section, key, text);
  const std::string written = settings->Text();
  // A file the next start would turn down as too big is not written at all.
  if (qint64(written.size()) > kSettingsFileLimit) return;
  ReplaceSettingsFile(*file, QByteArray(written.data(), qsizetype(written.size())));
}

}  // namespace vortane
