// Starts a program and times it from the moment it is started until its top-level window is
// mapped, as the X server sees it. With --idle it then leaves the program alone and reports
// what it costs at rest: resident memory, CPU time and wake-ups.
//
// The map is seen by selecting SubstructureNotify on the root window before the program is
// started: without a window manager, every top-level map reaches us as a MapNotify event; under
// one, the window's move into its frame does, and the window itself is heard from then on. We
// sleep in select() on the X connection, so the event is timed within a fraction of a
// millisecond of the server sending it, with no polling interval to round to.
//
// Usage: time_to_map [--idle SECONDS] -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How long a program may take to show its window before we give up on it.
constexpr auto kMapDeadline = std::chrono::seconds(20);
// Start-up work (first paint, pictures, fonts) that lingers after the map is not idle cost.
constexpr auto kSettle = std::chrono::seconds(2);

struct Arguments {
  int idle_seconds = 0;
  char** program = nullptr;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments arguments;
  int i = 1;
  if (i + 1 < argc && std::strcmp(argv[i], "--idle") == 0) {
    arguments.idle_seconds = std::atoi(argv[i + 1]);
    i += 2;
  }
  if (i < argc && std::strcmp(argv[i], "--") == 0) ++i;
  if (i >= argc || arguments.idle_seconds < 0) return std::nullopt;
  arguments.program = argv + i;
  return arguments;
}

// The process that owns a window, as Qt announces it in _NET_WM_PID; 0 when it is not said.
pid_t OwnerOf(Display* display, Window window) {
  Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  pid_t owner = 0;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && items == 1) {
      owner = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    XFree(data);
  }
  return owner;
}

// Whether the window shows: it and every window it stands in are mapped.
bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Waits for the first ordinary top-level window of `pid` to show; false if the program ends or
// misses the deadline first. Without a window manager its map reaches the root. A window manager
// first puts it into a frame of its own, which is told to the root; from then on the window is
// heard from itself, and it shows once both it and the frame are mapped, in whichever order.
bool WaitForMap(Display* display, pid_t pid) {
  const auto deadline = Clock::now() + kMapDeadline;
  const int fd = ConnectionNumber(display);
  std::vector<Window> framed;
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      // Menus and tooltips bypass the window manager; the table is the one that does not.
      if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
          !event.xmap.override_redirect && OwnerOf(display, event.xmap.window) == pid) {
        return true;
      }
      if (event.type == ReparentNotify && OwnerOf(display, event.xreparent.window) == pid) {
        XSelectInput(display, event.xreparent.window, StructureNotifyMask);
        framed.push_back(event.xreparent.window);
      }
    }
    for (const Window window : framed) {
      if (Viewable(display, window)) return true;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval tick{0, 50'000};
    select(fd + 1, &readable, nullptr, nullptr, &tick);
  }
  return false;
}

// One field of /proc/PID/status (or of a thread's status), as a number; 0 if it is missing.
long long StatusField(const std::filesystem::path& status, const std::string& key) {
  std::ifstream in(status);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::atoll(line.c_str() + key.size() + 1);
  }
  return 0;
}

// User plus system CPU time of the whole process, in clock ticks (fields 14 and 15 of
// /proc/PID/stat, counted after the command name, which may itself hold spaces).
long long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  for (int number = 3; fields >> field; ++number) {
    if (number == 14) utime = std::atoll(field.c_str());
    if (number == 15) stime = std::atoll(field.c_str());
  }
  return utime + stime;
}

// Time spent on a CPU by all threads of the process, in nanoseconds, from the scheduler's own
// account (the first field of each thread's schedstat). The tick count above moves in steps of
// 10 ms (at the usual 100 ticks a second), a quarter of the idle budget of a 20 s run; this does
// not round.
long long RunNanoseconds(pid_t pid) {
  long long sum = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream in(task.path() / "schedstat");
    long long nanoseconds = 0;
    in >> nanoseconds;
    sum += nanoseconds;
  }
  return sum;
}

// Every time any thread of the process went to sleep or was put aside: each one is a wake-up.
// The process's own status counts only its main thread, so the threads are summed.
long long ContextSwitches(pid_t pid) {
  long long sum = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    sum += StatusField(task.path() / "status", "voluntary_ctxt_switches") +
           StatusField(task.path() / "status", "nonvoluntary_ctxt_switches");
  }
  return sum;
}

void MeasureIdle(pid_t pid, int seconds) {
  std::this_thread::sleep_for(kSettle);
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  std::printf("rss_kib %lld\n", StatusField(status, "VmRSS"));
  const long long ticks_before = CpuTicks(pid);
  const long long run_before = RunNanoseconds(pid);
  const long long switches_before = ContextSwitches(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const long long ticks = CpuTicks(pid) - ticks_before;
  const long long run = RunNanoseconds(pid) - run_before;
  const long long switches = ContextSwitches(pid) - switches_before;
  std::printf("idle_seconds %d\n", seconds);
  std::printf("cpu_ms %.1f\n", 1000.0 * static_cast<double>(ticks) / sysconf(_SC_CLK_TCK));
  std::printf("run_ms %.1f\n", static_cast<double>(run) / 1e6);
  std::printf("wakeups %lld\n", switches);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = Parse(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: %s [--idle SECONDS] -- PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(arguments->program[0], arguments->program);
    _exit(127);
  }
  const bool mapped = WaitForMap(display, pid);
  const auto map_time = Clock::now() - start;
  if (mapped) {
    std::printf("map_ms %.2f\n", std::chrono::duration<double, std::milli>(map_time).count());
    std::fflush(stdout);
    if (arguments->idle_seconds > 0) MeasureIdle(pid, arguments->idle_seconds);
  } else {
    std::fprintf(stderr, "%s: %s showed no window\n", argv[0], arguments->program[0]);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return mapped ? 0 : 1;
}
