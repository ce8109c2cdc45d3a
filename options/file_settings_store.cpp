#include "options/file_settings_store.h"

#include <QSettings>
#include <QString>

namespace vortane {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string FileSettingsStore::ReadValue(std::string_view application, std::string_view section,
                                         std::string_view key, std::string_view fallback) {
  // Native format on Linux is the INI-style "<application>.conf" in the user's configuration
  // folder, which follows XDG_CONFIG_HOME.
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ToQString(application));
  // A file that cannot be read or parsed counts as no file at all: every option off.
  if (settings.status() != QSettings::NoError) return std::string(fallback);
  settings.beginGroup(ToQString(section));
  const QVariant value = settings.value(ToQString(key));
  if (!value.isValid() || value.typeId() != QMetaType::QString) return std::string(fallback);
  return value.toString().toStdString();
}

void FileSettingsStore::WriteValue(std::string_view application, std::string_view section,
                                   std::string_view key, std::string_view text) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ToQString(application));
  // Only an atomic replace of the whole file is acceptable; without one the write fails and the
  // option lives on in memory for this run.
  settings.setAtomicSyncRequired(true);
  settings.beginGroup(ToQString(section));
  settings.setValue(ToQString(key), ToQString(text));
  settings.endGroup();
  settings.sync();
}

}  // namespace vortane
