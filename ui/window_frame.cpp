#include "ui/window_frame.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace vortane {
namespace {

// A window manager answers at once; this only bounds the wait for one that never does.
constexpr std::chrono::milliseconds kLongestWaitForFrame{500};

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit items, as its items; empty when it is not set.
std::vector<std::uint32_t> Items(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 1024),
          nullptr),
      &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// The X side of one top-level window: its connection, its root and the atoms of the frame.
struct XWindow {
  xcb_connection_t* connection;
  xcb_window_t window;
  xcb_window_t root;
  xcb_atom_t frame_extents;
  xcb_atom_t request_frame_extents;

  // _NET_FRAME_EXTENTS: left, right, top, bottom.
  std::optional<QMargins> FrameExtents() const {
    const std::vector<std::uint32_t> e = Items(connection, window, frame_extents);
    if (e.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
  }

  bool WindowManagerTellsFrames() const {
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    for (const std::uint32_t atom : Items(connection, root, supported)) {
      if (atom == request_frame_extents) return true;
    }
    return false;
  }

  void RequestFrameExtents() const {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = request_frame_extents;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
  }
};

std::optional<XWindow> XWindowOf(QWidget& window) {
  // The offscreen platform answers to X's interface too, without a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
  if (connection == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
  if (!geometry) return std::nullopt;
  return XWindow{connection, id, geometry->root, Atom(connection, "_NET_FRAME_EXTENTS"),
                 Atom(connection, "_NET_REQUEST_FRAME_EXTENTS")};
}

// Ends a wait once the window manager has written the window's frame.
class FrameArrival final : public QAbstractNativeEventFilter {
 public:
  FrameArrival(const XWindow& window, QEventLoop& wait) : window_(window), wait_(wait) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == window_.window && change->atom == window_.frame_extents) wait_.quit();
    return false;
  }

 private:
  const XWindow& window_;
  QEventLoop& wait_;
};

std::optional<QMargins> AskWindowManager(const XWindow& window) {
  if (const std::optional<QMargins> known = window.FrameExtents()) return known;
  if (!window.WindowManagerTellsFrames()) return std::nullopt;
  QEventLoop wait;
  FrameArrival arrival(window, wait);
  qGuiApp->installNativeEventFilter(&arrival);
  window.RequestFrameExtents();
  QTimer::singleShot(kLongestWaitForFrame, &wait, &QEventLoop::quit);
  // The player's clicks and keys wait until the window is placed.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  qGuiApp->removeNativeEventFilter(&arrival);
  return window.FrameExtents();
}

}  // namespace

QMargins FrameMargins(QWidget& window) {
  if (window.windowHandle() == nullptr) return {};
  if (const std::optional<XWindow> x_window = XWindowOf(window)) {
    if (const std::optional<QMargins> frame = AskWindowManager(*x_window)) return *frame;
  }
  return window.windowHandle()->frameMargins();
}

QRect OuterGeometry(QWidget& window) {
  return window.geometry().marginsAdded(FrameMargins(window));
}

void MoveOuterTopLeft(QWidget& window, QPoint outer, QMargins frame) {
  // Before its platform window exists, Qt itself places a window by its outer corner.
  if (window.windowHandle() == nullptr) {
    window.move(outer);
    return;
  }
  // The client area is placed, as Qt's own idea of the frame may lag behind the manager's.
  window.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window.size()));
}

}  // namespace vortane
