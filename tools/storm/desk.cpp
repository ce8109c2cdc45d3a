/*
 * Runs the game on an X desktop under a chosen window manager and keeps a short history from which
 * a failure can be explained. Building a Desk subscribes to X events and starts a key listener on
 * the accessibility bus; StartGame must come after that, and Capture after StartGame, because it
 * reads the running game. X events and the caller's actions go into two bounded lists stamped from
 * the same start time. Capture combines those lists with the present focus, grabs, windows, error
 * output and a screenshot, in an order that keeps its own probing from disturbing what it records.
 */
#include "tools/storm/desk.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/servers/table_on_desktop.h"

namespace vortane::storm {
namespace {

using namespace std::chrono_literals;
using testing::XSession;

long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count());
}

// The mode separates a plain focus change from one caused by a keyboard grab starting or ending,
// which looks the same if only the window is logged.
const char* FocusMode(int mode) {
  switch (mode) {
    case NotifyNormal:
      return "normal";
    case NotifyGrab:
      return "grab";
    case NotifyUngrab:
      return "ungrab";
    case NotifyWhileGrabbed:
      return "while-grabbed";
    default:
      return "?";
  }
}

// One event of the desktop as a line: what the window manager and the game did to the windows.
std::string Describe(XSession& session, const XEvent& event, std::map<long, std::string>& atoms) {
  // Event types not handled here give an empty string, which the listener in the Desk constructor
  // takes as nothing to record.
  std::ostringstream line;
  switch (event.type) {
    case FocusIn:
    case FocusOut:
      line << (event.type == FocusIn ? "FocusIn " : "FocusOut ") << event.xfocus.window << ' '
           << FocusMode(event.xfocus.mode) << " detail " << event.xfocus.detail;
      break;
    case MapNotify:
      line << "Map " << event.xmap.window;
      break;
    case UnmapNotify:
      line << "Unmap " << event.xunmap.window;
      break;
    case DestroyNotify:
      line << "Destroy " << event.xdestroywindow.window;
      break;
    case ReparentNotify:
      line << "Reparent " << event.xreparent.window << " into " << event.xreparent.parent;
      break;
    case PropertyNotify: {
      const long atom = static_cast<long>(event.xproperty.atom);
      // The name is looked up once per atom and then served from the map, since the same few
      // properties tend to change again and again.
      if (!atoms.contains(atom)) atoms[atom] = session.AtomName(atom);
      line << "Property " << atoms[atom] << " of " << event.xproperty.window;
      break;
    }
    default:
      return {};
  }
  return line.str();
}

// Empty when the window has no title or the text cannot be converted. A positive result from the
// conversion counts characters that had no equivalent, so such a title is still used. The
// property's value and the converted list are separate allocations, each with its own release
// call.
std::string Title(Display* display, XWindowId window) {
  XTextProperty property{};
  if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) return {};
  char** list = nullptr;
  int count = 0;
  std::string title;
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= 0 && count > 0) {
    title = list[0];
  }
  if (list != nullptr) XFreeStringList(list);
  XFree(property.value);
  return title;
}

// The title of the window or of the first titled window below it: a frame's client.
std::string TitleWithin(Display* display, XWindowId window, int depth) {
  // The search goes depth first and stops at the first title found. A depth of 0 looks at the
  // window alone; 3 reaches its great-grandchildren.
  std::string title = Title(display, window);
  if (!title.empty() || depth == 0) return title;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return {};
  for (unsigned i = 0; i < count && title.empty(); ++i) {
    title = TitleWithin(display, children[i], depth - 1);
  }
  if (children != nullptr) XFree(children);
  return title;
}

// Whether another client holds the keyboard or the pointer: a grab of our own is then refused.
std::string Grabs(Display* display) {
  // The test is a real attempt: it takes the grab on the root window and gives it back at once if
  // it was granted. The keyboard is released before the pointer is tried.
  const Window root = DefaultRootWindow(display);
  const int keyboard =
      XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (keyboard == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  const int pointer = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync,
                                   GrabModeAsync, None, None, CurrentTime);
  if (pointer == GrabSuccess) XUngrabPointer(display, CurrentTime);
  // Waits until the server has handled the releases, so that no grab of ours lingers when the
  // caller goes on.
  XSync(display, False);
  const auto held = [](int answer) {
    return answer == AlreadyGrabbed ? "held by a client"
           : answer == GrabSuccess  ? "free"
                                    : "frozen or other";
  };
  return std::string("keyboard grab ") + held(keyboard) + ", pointer grab " + held(pointer);
}

// Runs a program to its end or for at most the time given, its output into a file.
void RunInto(const std::string& program, const std::vector<std::string>& arguments,
             const testing::EnvironmentChanges& environment, const std::filesystem::path& out,
             std::chrono::milliseconds most) {
  testing::ChildProcess child(program, arguments, testing::ChangedEnvironment(environment),
                              {out.string(), out.string()});
  if (!child.WaitForExit(most)) child.Stop(1s);
}

}  // namespace

// Holds at most kept_ lines, the oldest leaving first: with kept_ at 3, a fourth line pushes out
// the first.
void RecentLines::Add(std::string line) {
  if (line.empty()) return;
  lines_.push_back(std::move(line));
  if (lines_.size() > kept_) lines_.pop_front();
}

Desk::Desk(testing::WindowManager manager, const std::string& self_path, int listener_delay_ms)
    : window_manager(manager), self(self_path), session(manager), bus(session) {
  // The event callback outlives this constructor, so the atom names live on the heap and the
  // callback shares their ownership. It also keeps `this`, so a Desk must stay at its address
  // while the session delivers events.
  auto atoms = std::make_shared<std::map<long, std::string>>();
  session.Listen([this, atoms](const XEvent& event) {
    if (event.type == MapNotify) ++maps_seen;
    std::string line = Describe(session, event, *atoms);
    if (!line.empty()) x_events.Add(std::to_string(MillisecondsSince(started)) + " ms " + line);
  });
  if (bus.Address().empty()) return;
  // The listener is this same program started again in another mode, with its delay in
  // milliseconds. Its output file is read both here, for readiness, and in KeysHeard.
  key_listener = std::make_unique<testing::ChildProcess>(
      self, std::vector<std::string>{"--slow-key-listener", std::to_string(listener_delay_ms)},
      testing::ChangedEnvironment(bus.Environment()),
      testing::ChildOutput{(bus.Folder() / "listener.out").string(),
                           (bus.Folder() / "listener.err").string()});
  // The listener is there once it says so; the game, started before, would not wait for it.
  session.WaitUntil(
      [&] {
        return testing::ReadFile(bus.Folder() / "listener.out").find("listening") !=
               std::string::npos;
      },
      20s);
}

bool Desk::StartGame() {
  testing::EnvironmentChanges environment = bus.Environment();
  // Makes Qt publish its accessibility tree even if no assistive technology has asked for it on
  // the desktop.
  environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
  vortane.reset();
  vortane.emplace(&session, testing::VortaneRun{{}, environment});
  // 0 is no valid window id in X, so it stands for a table that did not appear within 30 seconds.
  table = session.WaitForWindow(testing::kTableTitle, 30s).value_or(0);
  return table != 0;
}

std::vector<XWindowId> Desk::OpenPages() {
  std::vector<XWindowId> pages;
  // One lookup per title, so the result holds from zero to two windows, help before version.
  for (const std::string& title : {std::string(testing::kHelpTitle), testing::kVersionTitle}) {
    if (const auto page = session.FindWindow(title)) pages.push_back(*page);
  }
  return pages;
}

void Desk::Did(const std::string& action) {
  actions.Add(std::to_string(MillisecondsSince(started)) + " ms " + action);
}

bool Desk::FocusOnAPage() {
  const XWindowId focus = session.KeyboardFocus();
  // X reports 0 for no focus and 1 for focus that follows the pointer; neither is a window whose
  // title could be asked for.
  if (focus <= 1) return false;
  const std::string title = Title(session.Connection(), focus);
  return title == testing::kHelpTitle || title == testing::kVersionTitle;
}

std::string Desk::KeysHeard() const {
  const std::string told = testing::ReadFile(bus.Folder() / "listener.out");
  // Takes the last report up to its line end: "heard a" followed by "heard b" gives "heard b". If
  // the line is not finished yet, the length becomes huge and substr stops at the end of the text.
  const std::size_t last = told.rfind("heard ");
  return last == std::string::npos ? "heard no key"
                                   : told.substr(last, told.find('\n', last) - last);
}

std::string Capture(Desk& desk, const std::string& why, const std::filesystem::path& folder,
                    bool with_stacks) {
  std::filesystem::create_directories(folder);
  // The game's own view first: the test for grabs below ends in a focus event to the window
  // with the keyboard, which tells a game that missed that its window has it.
  RunInto(desk.self, {"--accessible-tree"}, desk.bus.Environment(), folder / "accessible-tree.txt",
          20s);
  XSession& session = desk.session;
  Display* display = session.Connection();
  std::ofstream out(folder / "capture.txt");
  const XWindowId focus = session.KeyboardFocus();
  const XWindowId active = session.ActiveWindow();
  // Looks at the window's own title only, unlike the list of top-level windows below, which
  // searches three levels down because a frame may carry its title on the client inside it.
  const auto name = [&](XWindowId window) {
    if (window == desk.table) return std::string("the table");
    const std::string title = window > 1 ? TitleWithin(display, window, 0) : std::string();
    return window <= 1 ? std::string(window == 0 ? "none" : "pointer root")
                       : "'" + title + "' " + std::to_string(window);
  };
  std::ostringstream summary;
  // The operands are evaluated from left to right, so KeyboardGrabbed answers before Grabs makes
  // grabs of its own.
  summary << "focus " << name(focus) << ", active " << name(active) << ", "
          << (session.KeyboardGrabbed() ? "grab seen" : "no grab seen") << ", " << Grabs(display)
          << ", pages open " << desk.OpenPages().size();
  out << "why: " << why << "\nwindow manager: " << testing::NameOf(desk.window_manager)
      << "\ngame pid: " << desk.vortane->Process().Pid()
      << " running: " << desk.vortane->Process().Running() << '\n'
      << summary.str() << "\n\nmapped top-level windows, bottom to top:\n";
  for (const XWindowId window : session.MappedTopLevels()) {
    out << "  " << window << ' ' << session.OuterRect(window) << " '"
        << TitleWithin(display, window, 3) << "'\n";
  }
  out << "\nrecent X events:\n";
  for (const std::string& line : desk.x_events.Lines()) out << "  " << line << '\n';
  out << "\nrecent actions:\n";
  for (const std::string& line : desk.actions.Lines()) out << "  " << line << '\n';
  out << "\nthe game's standard error, last lines:\n";
  const std::string errors = desk.vortane->StandardError();
  // Keeps the last 4000 bytes: 5000 bytes start at 1000. The comparison comes first because the
  // sizes are unsigned and a shorter text would wrap round.
  out << errors.substr(errors.size() > 4000 ? errors.size() - 4000 : 0) << '\n';
  // Puts the text on disk before the slower outside programs run, so it is complete even if one of
  // them uses up its time.
  out.close();
  RunInto("import",
          {"-display", session.DisplayName(), "-window", "root", (folder / "screen.png").string()},
          {}, folder / "import.log", 20s);
  if (with_stacks) {
    // Comes last because the debugger halts the game while it is attached, and a halted game could
    // not answer the steps above.
    RunInto("gdb",
            {"-batch", "-nx", "-p", std::to_string(desk.vortane->Process().Pid()), "-ex",
             "thread apply all bt 40"},
            {}, folder / "threads.txt", 120s);
  }
  return summary.str();
}

}  // namespace vortane::storm
