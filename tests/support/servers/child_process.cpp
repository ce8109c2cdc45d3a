#include "tests/support/servers/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace vortane::testing {
namespace {

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Every process that a child starts, however far down and into whatever group or session it
// moves (a session bus started on demand, a daemon that forks itself away), inherits this mark in
// its environment, so that it can be found and ended with the child.
constexpr std::string_view kLineage = "VORTANE_TEST_LINEAGE=";

std::string NewLineage() {
  static std::atomic<unsigned> started{0};
  return std::string(kLineage) + std::to_string(getpid()) + "." + std::to_string(++started);
}

// What a child leaves behind when it ends is given to the test rather than to init, which may
// leave it unreaped for good: the test reaps it.
void AdoptOrphans() {
  static const bool adopted = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
  static_cast<void>(adopted);
}

// The children that tests started and reap themselves, whose ends are theirs to take.
std::mutex leaders_mutex;
std::set<pid_t> leaders;

bool IsLeader(pid_t pid) {
  const std::lock_guard lock(leaders_mutex);
  return leaders.contains(pid);
}

// Read with the system's own calls: a process may end while it is read, which the C++ streams
// would throw at.
std::string ReadWhole(const std::filesystem::path& path) {
  std::string text;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  std::array<char, 4096> chunk{};
  for (ssize_t got = 0; (got = read(fd, chunk.data(), chunk.size())) > 0;) {
    text.append(chunk.data(), static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

bool CarriesMark(const std::filesystem::path& process, const std::string& mark) {
  const std::string environment = '\0' + ReadWhole(process / "environ");
  return environment.find('\0' + mark + '\0') != std::string::npos;
}

// From /proc/<pid>/stat, after the name in parentheses.
struct ProcessState {
  char state = 0;
  pid_t parent = 0;
};

ProcessState StateOf(const std::filesystem::path& process) {
  const std::string stat = ReadWhole(process / "stat");
  const std::size_t name_end = stat.rfind(')');
  ProcessState state;
  if (name_end == std::string::npos) return state;
  std::istringstream fields(stat.substr(name_end + 1));
  fields >> state.state >> state.parent;
  return state;
}

// Waits until each of the processes has ended, or the time is up.
void WaitUntilEnded(const std::vector<pid_t>& processes, std::chrono::milliseconds timeout) {
  std::vector<pollfd> ends;
  for (const pid_t pid : processes) {
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) ends.push_back({fd, POLLIN, 0});
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (pollfd& end : ends) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() > 0) poll(&end, 1, static_cast<int>(left.count()));
    close(end.fd);
  }
}

std::optional<pid_t> PidOf(const std::filesystem::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) return {};
  return static_cast<pid_t>(std::stol(name));
}

// Each process of the system by its number and folder; without throwing, as processes come and
// go while they are listed.
void ForEachProcess(const std::function<void(pid_t, const std::filesystem::path&)>& visit) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
       entry.increment(error)) {
    if (const std::optional<pid_t> pid = PidOf(*entry)) visit(*pid, entry->path());
  }
}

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
  lineage_ = NewLineage();
  env_strings.push_back(lineage_);
  AdoptOrphans();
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
  {
    const std::lock_guard lock(leaders_mutex);
    leaders.insert(pid_);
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
  ForEachProcess([&](pid_t pid, const std::filesystem::path& process) {
    if (pid != pid_ && StateOf(process).state != 'Z' && CarriesMark(process, lineage_)) {
      std::string name = ReadWhole(process / "comm");
      if (name.ends_with('\n')) name.pop_back();
      left_running_.push_back(std::to_string(pid) + " " + name);
    }
  });
  kill(-pid_, SIGKILL);
  int status = 0;
  if (waitpid(pid_, &status, 0) != pid_) return false;
  {
    const std::lock_guard lock(leaders_mutex);
    leaders.erase(pid_);
  }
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
  if (Running()) {
    kill(-pid_, SIGTERM);
    if (!WaitForExit(grace)) kill(-pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(10));
    // Whatever the child left behind in its group goes with it.
    kill(-pid_, SIGKILL);
  }
  EndLineage();
}

// Ends whatever the child started that still runs, in its group or out of it, and reaps what has
// come to the test. Each that ends hands what it started on to the test, so the ends are awaited
// and the search made again until nothing of the lineage runs.
void ChildProcess::EndLineage() {
  // A few rounds are enough: a killed process starts nothing more.
  for (int round = 0; round < 8; ++round) {
    std::vector<pid_t> running;
    ForEachProcess([&](pid_t pid, const std::filesystem::path& process) {
      if (!IsLeader(pid) && StateOf(process).state != 'Z' && CarriesMark(process, lineage_) &&
          kill(pid, SIGKILL) == 0) {
        running.push_back(pid);
      }
    });
    if (running.empty()) break;
    WaitUntilEnded(running, std::chrono::seconds(5));
  }
  // An end carries no environment to tell it by, and may have left the group, as a program a
  // window manager ran and never reaped. A test starts its children only as ChildProcess, so every
  // end that has come to it but a leader's is an orphan it adopted.
  ForEachProcess([&](pid_t pid, const std::filesystem::path& process) {
    const ProcessState state = StateOf(process);
    if (!IsLeader(pid) && state.state == 'Z' && state.parent == getpid()) {
      waitpid(pid, nullptr, 0);
    }
  });
}

}  // namespace vortane::testing
