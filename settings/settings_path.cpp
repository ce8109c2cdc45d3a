#include "settings/settings_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vortane {
namespace {

// Taken as bytes, never as text: turned into text and back, a name that is not valid UTF-8
// would name another folder.
QByteArray Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? QByteArray() : QByteArray(value);
}

QByteArray HomeFromPasswordDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return {};
  }
  return QByteArray(found->pw_dir);
}

// A relative home is no home: it would lean on whatever folder the game was started from.
QByteArray HomeFolder() {
  const QByteArray home = Variable("HOME");
  return home.startsWith('/') ? home : HomeFromPasswordDatabase();
}

}  // namespace

QByteArray UserConfigFolder() {
  // Qt's own lookup takes a relative value as it stands, which leans on whatever folder the
  // game was started from, and makes "/.config" of a missing HOME.
  const QByteArray config_home = Variable("XDG_CONFIG_HOME");
  if (config_home.startsWith('/')) return config_home;
  const QByteArray home = HomeFolder();
  return home.isEmpty() ? QByteArray() : home + "/.config";
}

QByteArray SettingsFileIn(const QByteArray& folder, std::string_view application) {
  return folder + '/' + QByteArray(application.data(), qsizetype(application.size())) + ".conf";
}

}  // namespace vortane
