#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/patience.h"
#include "tests/support/user_environment.h"

namespace vortane::testing {

// This process's own environment with the changes made.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes);

// Where a child's standard output and error go; an empty path leaves them as ours.
struct ChildOutput {
  std::string standard_output;
  std::string standard_error;
};

// One program started by a test, in a process group of its own, stopped when the object goes;
// whatever it has started ends with it, also what has left its group. Its end is waited for on a
// process file descriptor, so waits end as soon as it does.
class ChildProcess {
 public:
  // Starts program with the arguments after it. Each fd in kept_fds is handed on under its own
  // number; every other descriptor but the standard three is closed in the child.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const ChildOutput& output = {},
               const std::vector<int>& kept_fds = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // The exit code once the program has ended (128 + the signal if a signal ended it), nullopt if
  // it still runs when the wait is over.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // Waits until the descriptor has something to read, the program ends or the time is up; says
  // whether there is something to read. For a server that tells on a descriptor of the test's
  // when it is ready.
  bool WaitUntilReadable(int fd, std::chrono::milliseconds timeout = kPatience);
  // What the program had started and still ran when its end was seen, in its group or out of it,
  // each as its number and name ("4242 dbus-daemon"), taken before anything of it was ended.
  const std::vector<std::string>& LeftRunning() const { return left_running_; }
  // Sends the program (not its group) a signal while it runs.
  void Signal(int signal);
  // Asks the program and its group to end (SIGTERM), then ends them (SIGKILL) if the program has
  // not within the wait; then ends whatever else it started.
  void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

 private:
  bool Reap();
  void EndLineage();

  pid_t pid_ = -1;
  int pidfd_ = -1;
  std::optional<int> exit_code_;
  std::string lineage_;
  std::vector<std::string> left_running_;
};

}  // namespace vortane::testing
