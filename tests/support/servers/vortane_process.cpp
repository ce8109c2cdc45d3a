#include "tests/support/servers/vortane_process.h"

#include <fstream>
#include <sstream>

namespace vortane::testing {
namespace {

// A player of the test's own, on the session's display if there is one.
EnvironmentChanges SessionEnvironment(const XSession* session, const std::filesystem::path& user) {
  EnvironmentChanges environment = OwnUserEnvironment(user);
  // The tests' own widget tests run offscreen; the program here runs as a player's would.
  environment["QT_QPA_PLATFORM"] = std::nullopt;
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
    : config_(scratch_.Path() / "config") {
  EnvironmentChanges environment = SessionEnvironment(session, scratch_.Path());
  for (auto& [name, value] : run.environment) environment[name] = value;
  process_.emplace(
      VortaneBinary(), run.arguments, ChangedEnvironment(environment),
      ChildOutput{(scratch_.Path() / "stdout").string(), StandardErrorFile().string()});
}

std::string VortaneProcess::StandardOutput() const { return ReadFile(scratch_.Path() / "stdout"); }

std::string VortaneProcess::StandardError() const { return ReadFile(StandardErrorFile()); }

}  // namespace vortane::testing
