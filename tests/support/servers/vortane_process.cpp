#include "tests/support/servers/vortane_process.h"

#include <fstream>
#include <sstream>

namespace vortane::desktop {
namespace {

EnvironmentChanges SessionEnvironment(const XSession* session, const std::filesystem::path& config,
                                      const std::filesystem::path& runtime) {
  EnvironmentChanges environment{
      {"DISPLAY", std::nullopt},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"XDG_SESSION_TYPE", std::nullopt},
      // The tests' own widget tests run offscreen; the program here runs as a player's would.
      {"QT_QPA_PLATFORM", std::nullopt},
      {"XDG_CONFIG_HOME", config.string()},
      {"XDG_RUNTIME_DIR", runtime.string()},
  };
  if (session != nullptr) environment["DISPLAY"] = session->DisplayName();
  return environment;
}

}  // namespace

std::string VortaneBinary() { return VORTANE_BINARY; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

VortaneProcess::VortaneProcess(const XSession* session, VortaneRun run)
    : config_(scratch_.Path() / "config"), runtime_(scratch_.Path() / "runtime") {
  std::filesystem::create_directory(config_);
  std::filesystem::create_directory(runtime_);
  // Qt refuses a runtime folder that others may enter.
  std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
  EnvironmentChanges environment = SessionEnvironment(session, config_, runtime_);
  for (auto& [name, value] : run.environment) environment[name] = value;
  process_.emplace(
      VortaneBinary(), run.arguments, ChangedEnvironment(environment),
      ChildOutput{(scratch_.Path() / "stdout").string(), StandardErrorFile().string()});
}

std::string VortaneProcess::StandardOutput() const { return ReadFile(scratch_.Path() / "stdout"); }

std::string VortaneProcess::StandardError() const { return ReadFile(StandardErrorFile()); }

}  // namespace vortane::desktop
