/*
 * Reads open and parse the file anew on each call, while writes go through the writer, both in the
 * folder settled at construction. Without a folder, reads give the fallback and writes do nothing.
 */
#include "settings/file_settings_store.h"

#include <optional>

#include "settings/settings_file.h"
#include "settings/settings_path.h"
#include "settings/settings_text.h"

namespace vortane {

// The writer takes folder_, so folder_ must stay declared before writer_.
FileSettingsStore::FileSettingsStore() : folder_(UserConfigFolder()), writer_(folder_) {}

std::string FileSettingsStore::ReadValue(std::string_view application, std::string_view section,
                                         std::string_view key, std::string_view fallback) {
  if (folder_.isEmpty()) return std::string(fallback);
  const std::optional<QByteArray> bytes = ReadSettingsFile(SettingsFileIn(folder_, application));
  const std::optional<SettingsText> settings =
      bytes ? SettingsText::Parse(std::string_view(bytes->constData(), std::size_t(bytes->size())))
            : std::nullopt;
  const std::string* value = settings ? settings->Find(section, key) : nullptr;
  // Only a null pointer brings the fallback: an entry found with empty text comes back empty.
  return value ? *value : std::string(fallback);
}

void FileSettingsStore::WriteValue(std::string_view application, std::string_view section,
                                   std::string_view key, std::string_view text) {
  if (folder_.isEmpty()) return;
  writer_.Write(application, section, key, text);
}

}  // namespace vortane
