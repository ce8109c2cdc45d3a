#pragma once

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/temp_folder.h"

namespace vortane::testing {

// Changes to an environment: a name mapped to nullopt is taken away.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// The folders a program keeps of its user, by the variable that names each, and their names
// under the test's folder.
inline constexpr std::array<std::pair<const char*, const char*>, 6> kUserFolders{{
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_STATE_HOME", "state"},
    {"XDG_RUNTIME_DIR", "runtime"},
}};

// The environment of a user of the test's own: a home and every XDG folder (the runtime folder,
// where sound and display servers keep their sockets, among them) made under root and open to the
// owner alone, and nothing of the session the tests run in (no display, bus or sound server).
// Whatever a program keeps of its user then stays in the test's folder.
inline EnvironmentChanges OwnUserEnvironment(const std::filesystem::path& root) {
  EnvironmentChanges environment;
  for (const auto& [variable, name] : kUserFolders) {
    const std::filesystem::path folder = root / name;
    std::filesystem::create_directories(folder);
    // Qt and the sound server refuse a runtime folder that others may enter.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    environment[variable] = folder.string();
  }
  for (const char* session : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                              "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER", "PULSE_COOKIE"}) {
    environment[session] = std::nullopt;
  }
  return environment;
}

// Makes the changes to this process's own environment.
inline void ApplyToThisProcess(const EnvironmentChanges& changes) {
  for (const auto& [name, value] : changes) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

// Gives this test program a user of its own, at the first call, before its first thread; later
// calls change nothing. Returns the folder that holds the user's folders.
inline const std::filesystem::path& OwnUserOfThisProgram() {
  static const TempFolder folder;
  static const bool applied = (ApplyToThisProcess(OwnUserEnvironment(folder.Path())), true);
  static_cast<void>(applied);
  return folder.Path();
}

}  // namespace vortane::testing
