#include "tests/support/servers/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace vortane::testing {
namespace {

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

void RedirectTo(const std::string& path, int fd) {
  if (path.empty()) return;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file >= 0) dup2(file, fd);
}

// In the child, between fork and exec: only async-signal-safe calls.
// The kept descriptors come sorted.
void CloseAllBut(const std::vector<int>& kept_fds) {
  unsigned first = STDERR_FILENO + 1;
  for (const int fd : kept_fds) {
    const auto kept = static_cast<unsigned>(fd);
    if (kept > first) close_range(first, kept - 1, 0);
    first = std::max(first, kept + 1);
  }
  close_range(first, ~0U, 0);
}

}  // namespace

std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!changes.contains(NameOf(*entry))) environment.emplace_back(*entry);
  }
  for (const auto& [name, value] : changes) {
    if (value) environment.push_back(name + "=" + *value);
  }
  return environment;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, const ChildOutput& output,
                           const std::vector<int>& kept_fds) {
  std::vector<std::string> argv_strings{program};
  argv_strings.insert(argv_strings.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env_strings = environment;
  std::vector<char*> argv = Pointers(argv_strings);
  std::vector<char*> envp = Pointers(env_strings);
  std::vector<int> kept = kept_fds;
  std::sort(kept.begin(), kept.end());
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    // A test killed for running too long takes its servers and its program with it; and what a
    // child starts in turn (the session bus of a window manager) stays in its group, so that it
    // ends with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setpgid(0, 0);
    RedirectTo(output.standard_output, STDOUT_FILENO);
    RedirectTo(output.standard_error, STDERR_FILENO);
    CloseAllBut(kept);
    execvpe(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // Also here, so that the group stands before anything is sent to it.
  setpgid(pid_, pid_);
  // Called directly: the C library of some systems declares pidfd_open for C alone.
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidfd_ < 0) throw std::runtime_error("cannot watch " + program);
}

ChildProcess::~ChildProcess() {
  Stop();
  if (pidfd_ >= 0) close(pidfd_);
}

bool ChildProcess::Reap() {
  if (exit_code_) return true;
  // Looked at first without taking the end away: until the child is reaped its number goes to
  // no other process, so its group is still its own, and what it started and left behind (a
  // window manager under its session bus) is ended with it rather than live on and take the next
  // server that gets the same display number.
  siginfo_t ended{};
  if (waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      ended.si_pid != pid_) {
    return false;
  }
  kill(-pid_, SIGKILL);
  int status = 0;
  if (waitpid(pid_, &status, 0) != pid_) return false;
  exit_code_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return true;
}

bool ChildProcess::Running() { return !Reap(); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  if (Reap()) return exit_code_;
  pollfd ended{pidfd_, POLLIN, 0};
  // The descriptor becomes readable when the process ends.
  if (poll(&ended, 1, static_cast<int>(timeout.count())) > 0) Reap();
  return exit_code_;
}

bool ChildProcess::WaitUntilReadable(int fd, std::chrono::milliseconds timeout) {
  std::array<pollfd, 2> ready{{{fd, POLLIN, 0}, {pidfd_, POLLIN, 0}}};
  if (poll(ready.data(), ready.size(), static_cast<int>(timeout.count())) <= 0) return false;
  return (ready[0].revents & POLLIN) != 0;
}

void ChildProcess::Signal(int signal) {
  if (Running()) kill(pid_, signal);
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (!Running()) return;
  kill(-pid_, SIGTERM);
  if (!WaitForExit(grace)) kill(-pid_, SIGKILL);
  WaitForExit(std::chrono::seconds(10));
  // Whatever the child left behind in its group goes with it.
  kill(-pid_, SIGKILL);
}

}  // namespace vortane::testing
