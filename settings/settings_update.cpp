#include "settings/settings_update.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <utility>

#include "settings/settings_copy.h"
#include "settings/settings_file.h"
#include "settings/settings_lock.h"
#include "settings/settings_text.h"

namespace vortane {
namespace {

// Another program that saves the file now and then gets in the way of a write once in a while,
// never this often.
constexpr int kReplaceTries = 16;

std::optional<SettingsText> ParseBytes(const QByteArray& bytes) {
  return SettingsText::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// A file the player has made read-only is left as it is, whoever the game runs as.
bool IsReadOnly(const CurrentFile& current) {
  return current.status && (current.status->st_mode & S_IWUSR) == 0;
}

// The new text of the file as it stands, or nothing when the file must stay as it is.
std::optional<QByteArray> ChangedText(const CurrentFile& current,
                                      const std::vector<SettingsEntry>& entries) {
  if (IsReadOnly(current)) return {};
  std::optional<SettingsText> settings = ParseBytes(current.bytes);
  if (!settings) return {};
  for (const SettingsEntry& entry : entries) settings->Set(entry.section, entry.key, entry.text);
  const std::string text = settings->Text();
  // A file the next start would turn down as too big is not written at all.
  if (qint64(text.size()) > kSettingsFileLimit) return {};
  return QByteArray(text.data(), qsizetype(text.size()));
}

UpdateOutcome ReplaceUntilSettled(const SettingsPlace& place,
                                  const std::vector<SettingsEntry>& entries) {
  for (int attempt = 0; attempt < kReplaceTries; ++attempt) {
    const std::optional<CurrentFile> current = ReadCurrentFile(place);
    if (!current) return UpdateOutcome::Refused;
    const std::optional<QByteArray> text = ChangedText(*current, entries);
    if (!text) return UpdateOutcome::Refused;
    switch (ReplaceSettingsFile(place, *current, *text)) {
      case Replacement::Done:
        return UpdateOutcome::Written;
      case Replacement::FileChanged:
        continue;
      case Replacement::Failed:
        return UpdateOutcome::Refused;
    }
  }
  return UpdateOutcome::Busy;
}

// Replaces the file under the lock beside it, which is let go on return; place is where.
UpdateOutcome ReplaceUnderLock(const QByteArray& path, const std::vector<SettingsEntry>& entries,
                               std::optional<SettingsPlace>& place) {
  SettingsLock lock(path + ".lock");
  switch (lock.Take()) {
    case LockOutcome::Taken:
      break;
    case LockOutcome::Busy:
      return UpdateOutcome::Busy;
    case LockOutcome::Refused:
      return UpdateOutcome::Refused;
  }
  std::optional<SettingsPlace> found = WritablePlace(path);
  if (!found) return UpdateOutcome::Refused;
  place.emplace(std::move(*found));
  RemoveLeftoverWrites(*place);
  return ReplaceUntilSettled(*place, entries);
}

}  // namespace

UpdateOutcome WriteEntries(const QByteArray& path, const std::vector<SettingsEntry>& entries) {
  std::optional<SettingsPlace> place;
  const UpdateOutcome outcome = ReplaceUnderLock(path, entries, place);
  // The copy's bytes are on the disk, but its new name and the old file's removal (and the
  // lock's, where it lies beside the file) reach it only with the folder: synced once the lock is
  // let go, so that a power cut after the toggle gives the new options back. Where the system
  // cannot sync a folder, nothing more can be done.
  if (outcome == UpdateOutcome::Written) fsync(place->folder.handle());
  return outcome;
}

}  // namespace vortane
