#include "settings/settings_path.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <vector>

namespace vortane {
namespace {

QString HomeFromPasswordDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return {};
  }
  return QFile::decodeName(found->pw_dir);
}

QString HomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  return home.isEmpty() ? HomeFromPasswordDatabase() : home;
}

}  // namespace

QString UserConfigFolder() {
  // Qt's own lookup takes a relative value as it stands, which leans on whatever folder the
  // game was started from, and makes "/.config" of a missing HOME.
  const QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config_home.startsWith('/')) return config_home;
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + "/.config";
}

}  // namespace vortane
