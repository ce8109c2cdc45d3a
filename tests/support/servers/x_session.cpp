#include "tests/support/servers/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace vortane::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while the tests look at them; a window gone is no fault of the test's.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

constexpr long kWatchedEvents =
    StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask | FocusChangeMask;

// Reads the number a server writes on -displayfd once it takes clients.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  std::string number;
  while (number.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
    char chunk[16];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    number.append(chunk, static_cast<std::size_t>(got));
  }
  number.erase(std::remove(number.begin(), number.end(), '\n'), number.end());
  return number;
}

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  const unsigned long top = mask >> std::countr_zero(mask);
  return static_cast<std::uint8_t>(value * 255 / top);
}

std::string TextOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How each window manager is started, with a home and folders of its own.
struct WindowManagerRun {
  std::vector<std::string> command;
  EnvironmentChanges environment;
  // A file of settings written into its home before it starts, and what it says.
  std::string settings_file;
  std::string settings;
  // How long the pointer rests where it moved before a press, where the window manager needs it.
  std::chrono::milliseconds pointer_rest{0};
  // Names itself on the root before its settings are read and its windows managed, so that
  // only an answer from its loop says that it is ready.
  bool ready_once_it_answers = false;
};

WindowManagerRun RunOf(WindowManager window_manager) {
  switch (window_manager) {
    case WindowManager::Openbox:
      return {{"openbox", "--sm-disable"}, {}, {}, {}};
    case WindowManager::Fluxbox:
      // Its style would call a wallpaper setter, which finds none and puts up a message box that
      // takes the keyboard at a moment of its own.
      return {{"fluxbox"}, {}, ".fluxbox/overlay", "background: none\n"};
    case WindowManager::Twm:
      // Debian's own configuration, whose fonts twm needs to start at all, with a frame border
      // wide enough that a table placed without it stands visibly off its place: twm's own two
      // pixels would be halved into the placing's slack.
      return {{"twm"}, {}, ".twmrc", TextOf("/etc/X11/twm/system.twmrc") + "\nBorderWidth 8\n"};
    case WindowManager::I3:
      // A configuration of its own, so that it does not start its wizard to write one, and
      // without a bar, which would start programs of its own. The keyboard goes where the player
      // clicks, not where the mouse happens to be when a menu closes over the table.
      return {{"i3"},
              {},
              ".i3/config",
              "# i3 config file (v4)\nfont pango:monospace 8\nfocus_follows_mouse no\n"
              "mouse_warping none\n"};
    case WindowManager::WindowMaker:
      // Without its dock and clip, and without saving anything of the session; Alt+H, its key
      // to hide a program, is the table's HELP menu.
      return {{"wmaker", "--no-dock", "--no-clip", "--no-autolaunch", "--dont-restore", "--static"},
              {},
              "GNUstep/Defaults/WindowMaker",
              "{\n  HideKey = None;\n}\n"};
    case WindowManager::KWin:
      // KWin wants a session bus, and Qt's X platform; it composites nothing on a virtual
      // screen, which would only slow it down. Without its crash handler, a KWin that loses its
      // server ends, rather than start again on the next server that takes the display's number.
      return {{"dbus-run-session", "--", "kwin_x11", "--replace"},
              {{"QT_QPA_PLATFORM", "xcb"}, {"KWIN_COMPOSE", "N"}, {"KDE_DEBUG", "1"}},
              {},
              {}};
    case WindowManager::Mutter:
      // GNOME's, on X as GNOME on Xorg runs it; it keeps its settings and colour profiles on
      // the session bus.
      return {{"dbus-run-session", "--", "mutter", "--x11", "--replace"}, {}, {}, {}};
    case WindowManager::Xfwm4:
      // Xfce's, which reads its settings from xfconfd on the session bus; nothing composited.
      // It takes a press that comes within some 50 ms of the pointer entering a window as its
      // own and the window never sees it; a hand rests longer than that before it clicks.
      return {{"dbus-run-session", "--", "xfwm4", "--compositor=off", "--replace"},
              {},
              {},
              {},
              std::chrono::milliseconds(200),
              true};
    case WindowManager::Absent:
      break;
  }
  return {};
}

}  // namespace

std::string NameOf(WindowManager window_manager) {
  switch (window_manager) {
    case WindowManager::Openbox:
      return "UnderOpenbox";
    case WindowManager::Fluxbox:
      return "UnderFluxbox";
    case WindowManager::Twm:
      return "UnderTwm";
    case WindowManager::KWin:
      return "UnderKWin";
    case WindowManager::I3:
      return "UnderI3";
    case WindowManager::WindowMaker:
      return "UnderWindowMaker";
    case WindowManager::Mutter:
      return "UnderMutter";
    case WindowManager::Xfwm4:
      return "UnderXfwm4";
    case WindowManager::Absent:
      break;
  }
  return "WithoutWindowManager";
}

Image::Image(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

int Image::Count(Rgb colour) const {
  return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), colour));
}

bool XLibrariesReach(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

XSession::XSession(WindowManager window_manager, ScreenSize screen, XServerAccess access)
    : screen_(screen), access_(std::move(access)) {
  XSetErrorHandler(IgnoreErrors);
  StartXvfb();
  if (window_manager != WindowManager::Absent) StartWindowManager(window_manager);
}

XSession::~XSession() {
  if (display_ != nullptr) XCloseDisplay(display_);
  if (window_manager_) window_manager_->Stop();
  if (xvfb_) xvfb_->Stop();
}

void XSession::StartXvfb() {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("no pipe for Xvfb");
  const std::string size =
      std::to_string(screen_.width) + "x" + std::to_string(screen_.height) + "x24";
  std::vector<std::string> arguments{
      "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", size, "-noreset"};
  if (access_.authority_file.empty()) {
    arguments.insert(arguments.end(), {"-nolisten", "tcp"});
  } else {
    arguments.insert(arguments.end(), {"-auth", access_.authority_file.string(), "-listen", "tcp"});
  }
  xvfb_ = std::make_unique<ChildProcess>(
      "Xvfb", arguments, ChangedEnvironment(OwnUserEnvironment(scratch_.Path() / "xvfb")),
      ChildOutput{"", (scratch_.Path() / "xvfb.log").string()}, std::vector<int>{pipe_fds[1]});
  close(pipe_fds[1]);
  const std::string number = ReadDisplayNumber(pipe_fds[0], kPatience);
  close(pipe_fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_name_ = ":" + number;
  display_ = XOpenDisplay(display_name_.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to Xvfb");
  root_ = DefaultRootWindow(display_);
  int damage_error_base = 0;
  if (!XDamageQueryExtension(display_, &damage_event_base_, &damage_error_base)) {
    throw std::runtime_error("Xvfb has no DAMAGE extension");
  }
  XSelectInput(display_, root_, kWatchedEvents);
}

void XSession::StartWindowManager(WindowManager window_manager) {
  EnvironmentChanges environment = OwnUserEnvironment(scratch_.Path() / "window-manager");
  environment["DISPLAY"] = display_name_;
  WindowManagerRun run = RunOf(window_manager);
  if (!run.settings_file.empty()) {
    const std::filesystem::path settings =
        std::filesystem::path(*environment["HOME"]) / run.settings_file;
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << run.settings;
  }
  for (const auto& [name, value] : run.environment) environment[name] = value;
  pointer_rest_ = run.pointer_rest;
  const std::string program = run.command.front();
  window_manager_ = std::make_unique<ChildProcess>(
      program, std::vector<std::string>(run.command.begin() + 1, run.command.end()),
      ChangedEnvironment(environment),
      ChildOutput{(scratch_.Path() / "window-manager.log").string(),
                  (scratch_.Path() / "window-manager.errors").string()});
  if (!WaitUntil([this] { return WindowManagerManages(); }) ||
      (run.ready_once_it_answers && !WindowManagerAnswers())) {
    throw std::runtime_error(NameOf(window_manager) + ": the window manager did not start");
  }
}

bool XSession::WindowManagerManages() {
  // One that speaks EWMH names itself on the root window once it manages the screen, after it
  // has said what it supports; twm only takes the placing of top-level windows over.
  if (!Numbers(root_, "_NET_SUPPORTING_WM_CHECK").empty()) return true;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display_, root_, &attributes) &&
         (attributes.all_event_masks & SubstructureRedirectMask) != 0 &&
         Numbers(root_, "_NET_SUPPORTED").empty();
}

bool XSession::WindowManagerAnswers() {
  // A frame asked for a window never shown is told from the window manager's loop alone.
  return ProbeAnswers(
      [&](XWindowId probe) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = probe;
        request.xclient.message_type = Intern("_NET_REQUEST_FRAME_EXTENTS");
        request.xclient.format = 32;
        XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
      },
      [&](XWindowId probe) { return FrameExtentsOf(probe).has_value(); });
}

bool XSession::WindowManagerCaughtUp() {
  // A move asked for a window that nobody manages goes to the window manager, which makes it as
  // it reads the request, after all that came before; without a manager it is made at once.
  const Point moved_to{1, 1};
  return ProbeAnswers(
      [&](XWindowId probe) { XMoveWindow(display_, probe, moved_to.x, moved_to.y); },
      [&](XWindowId probe) { return ClientRect(probe).TopLeft() == moved_to; });
}

bool XSession::ProbeAnswers(const std::function<void(XWindowId)>& ask,
                            const std::function<bool(XWindowId)>& answered) {
  const Window probe = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
  SelectEvents(probe);
  ask(probe);
  const bool done = WaitUntil([&] { return answered(probe); });
  XDestroyWindow(display_, probe);
  XSync(display_, False);
  return done;
}

bool XSession::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (!done()) {
    // Also where events never stop coming, as from a window that paints all the time.
    if (Clock::now() >= deadline || !WaitForEvents(deadline)) return done();
  }
  return true;
}

bool XSession::WaitForEvents(Clock::time_point deadline) {
  XFlush(display_);
  while (XPending(display_) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd readable{ConnectionNumber(display_), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()) + 1);
  }
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(&event);
  }
  return true;
}

void XSession::Handle(const void* any) {
  const auto& event = *static_cast<const XEvent*>(any);
  if (event.type == FocusIn || event.type == FocusOut) {
    // A grab moves the focus away and back in modes of their own; the other modes leave it be.
    if (event.xfocus.mode == NotifyGrab) keyboard_grabbed_ = true;
    if (event.xfocus.mode == NotifyUngrab) keyboard_grabbed_ = false;
  }
  if (event.type == CreateNotify) SelectEvents(event.xcreatewindow.window);
  if (event.type == ReparentNotify) SelectEvents(event.xreparent.window);
  if (event.type == damage_event_base_ + XDamageNotify) {
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    // Takes the damage away so that the next paint is told again.
    XDamageSubtract(display_, damage.damage, 0, 0);
  }
  if (listener_) listener_(event);
}

void XSession::SelectEvents(XWindowId window) { XSelectInput(display_, window, kWatchedEvents); }

void XSession::Watch(XWindowId window) {
  SelectEvents(window);
  XDamageCreate(display_, window, XDamageReportNonEmpty);
  XFlush(display_);
}

std::string XSession::Title(XWindowId window) {
  const long utf8 = Intern("UTF8_STRING");
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display_, window, Intern("_NET_WM_NAME"), 0, 1024, False, utf8, &type,
                         &format, &items, &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), items);
    XFree(data);
  }
  if (!title.empty()) return title;
  char* name = nullptr;
  if (XFetchName(display_, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

std::optional<XWindowId> XSession::FindIn(XWindowId parent, std::string_view title, int depth) {
  Window root_return = 0;
  Window parent_return = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, parent, &root_return, &parent_return, &children, &count)) return {};
  std::optional<XWindowId> found;
  for (unsigned i = 0; i < count && !found; ++i) {
    // Whatever is looked at is listened to, so that a later rename or map wakes the wait.
    SelectEvents(children[i]);
    XWindowAttributes attributes;
    const bool mapped = XGetWindowAttributes(display_, children[i], &attributes) &&
                        attributes.map_state == IsViewable;
    // Mutter draws its frames from a program of its own, which names each frame as the window
    // it frames and marks it so.
    const bool frame = !Numbers(children[i], "_MUTTER_FRAME_FOR").empty();
    if (mapped && !frame && Title(children[i]) == title) {
      found = children[i];
    } else if (depth > 0) {
      found = FindIn(children[i], title, depth - 1);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::vector<XWindowId> XSession::MappedTopLevels() {
  Window root_return = 0;
  Window parent_return = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<XWindowId> mapped;
  if (!XQueryTree(display_, root_, &root_return, &parent_return, &children, &count)) return mapped;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      mapped.push_back(children[i]);
    }
  }
  if (children != nullptr) XFree(children);
  return mapped;
}

bool XSession::ShowsANewTopLevel(const std::vector<XWindowId>& before) {
  const std::vector<XWindowId> now = MappedTopLevels();
  return std::any_of(now.begin(), now.end(), [&](XWindowId window) {
    return std::find(before.begin(), before.end(), window) == before.end();
  });
}

std::optional<XWindowId> XSession::FindWindow(std::string_view title) {
  // A window manager puts each top-level window into a frame of its own, one level down, or, as
  // KWin does, into a wrapper inside the frame, two levels down.
  return FindIn(root_, title, 2);
}

std::optional<XWindowId> XSession::WaitForWindow(std::string_view title,
                                                 std::chrono::milliseconds timeout) {
  std::optional<XWindowId> found;
  WaitUntil([&] { return (found = FindWindow(title)).has_value(); }, timeout);
  if (found) Watch(*found);
  return found;
}

XWindowId XSession::ActiveWindow() {
  const std::vector<long> active = Numbers(root_, "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : static_cast<XWindowId>(active.front());
}

void XSession::AskToMove(XWindowId window, Point outer) {
  // _NET_MOVERESIZE_WINDOW: north-west gravity places the frame's corner; x and y given; from a
  // pager.
  constexpr long kNorthWest = 1;
  constexpr long kXAndY = (1 << 8) | (1 << 9);
  constexpr long kFromPager = 2L << 12;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = static_cast<::Atom>(Intern("_NET_MOVERESIZE_WINDOW"));
  event.xclient.format = 32;
  event.xclient.data.l[0] = kNorthWest | kXAndY | kFromPager;
  event.xclient.data.l[1] = outer.x;
  event.xclient.data.l[2] = outer.y;
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

void XSession::AskToClose(XWindowId window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = static_cast<::Atom>(Intern("_NET_CLOSE_WINDOW"));
  event.xclient.format = 32;
  event.xclient.data.l[1] = 2;  // from a pager, as a task bar's close does
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

XWindowId XSession::KeyboardFocus() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

void XSession::MoveClient(XWindowId window, Point to) {
  XMoveWindow(display_, window, to.x, to.y);
  XSync(display_, False);
}

void XSession::ResizeClient(XWindowId window, int width, int height) {
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
}

void XSession::AskForFullScreen(XWindowId window) {
  constexpr long kAdd = 1;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = static_cast<::Atom>(Intern("_NET_WM_STATE"));
  event.xclient.format = 32;
  event.xclient.data.l[0] = kAdd;
  event.xclient.data.l[1] = Intern("_NET_WM_STATE_FULLSCREEN");
  event.xclient.data.l[3] = 2;  // from a pager
  XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

Rect XSession::ClientRect(XWindowId window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

std::optional<FrameExtents> XSession::FrameExtentsOf(XWindowId window) {
  const std::vector<long> extents = Numbers(window, "_NET_FRAME_EXTENTS");
  if (extents.size() != 4) return {};
  return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                      static_cast<int>(extents[2]), static_cast<int>(extents[3])};
}

Rect XSession::OuterRect(XWindowId window) {
  const Rect client = ClientRect(window);
  if (const std::optional<FrameExtents> frame = FrameExtentsOf(window)) {
    return {client.x - frame->left, client.y - frame->top,
            client.width + frame->left + frame->right, client.height + frame->top + frame->bottom};
  }
  const XWindowId frame_window = TopLevelOf(window);
  if (frame_window == window) return client;
  XWindowAttributes frame{};
  XGetWindowAttributes(display_, frame_window, &frame);
  return {frame.x, frame.y, frame.width + 2 * frame.border_width,
          frame.height + 2 * frame.border_width};
}

XWindowId XSession::TopLevelOf(XWindowId window) {
  XWindowId current = window;
  for (;;) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, current, &root_return, &parent, &children, &count)) return current;
    if (children != nullptr) XFree(children);
    if (parent == root_ || parent == 0) return current;
    current = parent;
  }
}

SizeHints XSession::NormalHints(XWindowId window) {
  XSizeHints hints{};
  long supplied = 0;
  SizeHints result;
  if (!XGetWMNormalHints(display_, window, &hints, &supplied)) return result;
  if (hints.flags & PMinSize) {
    result.min_width = hints.min_width;
    result.min_height = hints.min_height;
  }
  if (hints.flags & PMaxSize) {
    result.max_width = hints.max_width;
    result.max_height = hints.max_height;
  }
  return result;
}

std::vector<long> XSession::Numbers(XWindowId window, const char* property) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<long> numbers;
  if (XGetWindowProperty(display_, window, Intern(property), 0, 1024, False, AnyPropertyType, &type,
                         &format, &items, &after, &data) != Success ||
      data == nullptr) {
    return numbers;
  }
  // Xlib hands 32-bit items over as longs.
  if (format == 32) {
    const auto* values = reinterpret_cast<const long*>(data);
    numbers.assign(values, values + items);
  }
  XFree(data);
  return numbers;
}

std::string XSession::AtomName(long atom) {
  char* name = XGetAtomName(display_, static_cast<Atom>(atom));
  if (name == nullptr) return {};
  std::string result = name;
  XFree(name);
  return result;
}

std::vector<std::string> XSession::AtomNames(XWindowId window, const char* property) {
  std::vector<std::string> names;
  for (const long atom : Numbers(window, property)) names.push_back(AtomName(atom));
  return names;
}

long XSession::Intern(const char* name) {
  return static_cast<long>(XInternAtom(display_, name, False));
}

Image XSession::Grab(Rect area) {
  XImage* image = XGetImage(display_, root_, area.x, area.y, static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("cannot read the screen");
  std::vector<Rgb> pixels;
  pixels.reserve(static_cast<std::size_t>(area.width * area.height));
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      pixels.push_back({Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                        Channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return {area.width, area.height, std::move(pixels)};
}

void XSession::MoveMouse(Point to) {
  XTestFakeMotionEvent(display_, -1, to.x, to.y, CurrentTime);
  XSync(display_, False);
}

void XSession::Click(Point at, unsigned button) {
  PressButton(at, button);
  ReleaseButton(button);
}

bool XSession::ClickOn(XWindowId window, const std::function<Point()>& at, unsigned button) {
  Point point;
  if (!WaitUntil([&] { return ShowsAt(window, point = at()); })) return false;
  Click(point, button);
  return true;
}

bool XSession::ShowsAt(XWindowId window, Point at) {
  // The root's child that holds the point is the topmost one there.
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, root_, root_, at.x, at.y, &x, &y, &child);
  return child != 0 && child == TopLevelOf(window);
}

void XSession::PressButton(Point at, unsigned button) {
  MoveMouse(at);
  if (pointer_rest_.count() > 0) std::this_thread::sleep_for(pointer_rest_);
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XSync(display_, False);
}

void XSession::ReleaseButton(unsigned button) {
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
}

void XSession::PressKey(unsigned long keysym, const std::vector<unsigned long>& modifiers) {
  auto send = [this](unsigned long symbol, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down ? True : False,
                      CurrentTime);
    XSync(display_, False);
  };
  for (const unsigned long modifier : modifiers) send(modifier, true);
  send(keysym, true);
  send(keysym, false);
  for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
    send(*modifier, false);
  }
}

}  // namespace vortane::testing
