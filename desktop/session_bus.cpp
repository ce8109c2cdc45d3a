#include "desktop/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vortane {
namespace {

// The user's own session bus, where the service manager keeps one for every session of the user:
// libdbus finds it itself.
bool UserBusInRuntimeFolder() {
  const char* runtime_folder = std::getenv("XDG_RUNTIME_DIR");
  if (runtime_folder == nullptr || *runtime_folder == '\0') return false;
  const std::string bus = std::string(runtime_folder) + "/bus";
  struct stat status {};
  return stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

}  // namespace

void DoWithoutALaunchedSessionBus() {
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if ((named != nullptr && *named != '\0') || UserBusInRuntimeFolder()) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
}

}  // namespace vortane
