#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/servers/child_process.h"
#include "tests/support/servers/x_session.h"
#include "tests/support/temp_folder.h"

namespace vortane::testing {

// The program's caption, by which its table is found on the screen.
inline constexpr char kTableTitle[] = "ヴォルターネ(Vortane:Win32)";

struct VortaneRun {
  std::vector<std::string> arguments;
  // Made after the session's own settings, so that a test may change or take away any of them.
  EnvironmentChanges environment;
};

// The built vortane program, started as a player would start it on the session's display: its
// own home, settings folder, runtime folder and every other folder of a user, no offscreen or
// Wayland platform left over from the test's environment, standard output and error kept for the
// test to read.
class VortaneProcess {
 public:
  // Without a session the program finds no display at all.
  explicit VortaneProcess(const XSession* session, VortaneRun run = {});

  // The folder given as XDG_CONFIG_HOME, where the settings file is written.
  const std::filesystem::path& ConfigFolder() const { return config_; }
  std::filesystem::path SettingsFile() const { return config_ / "ZRW38204.conf"; }

  ChildProcess& Process() { return *process_; }
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = kPatience) {
    return process_->WaitForExit(timeout);
  }
  std::string StandardOutput() const;
  std::string StandardError() const;
  // Where the program's standard error is written, for a test that waits on what it says.
  std::filesystem::path StandardErrorFile() const { return scratch_.Path() / "stderr"; }

 private:
  TempFolder scratch_;
  std::filesystem::path config_;
  std::optional<ChildProcess> process_;
};

// The path of the built program.
std::string VortaneBinary();

// A whole file as text; empty if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace vortane::testing
