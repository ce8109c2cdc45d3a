#include "desktop/window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <optional>

#include "desktop/x11_window.h"

namespace vortane {
namespace {

// A window manager answers at once; this only bounds the wait for one that never does.
constexpr std::chrono::milliseconds kLongestWaitForFrame{500};

// _NET_FRAME_EXTENTS of one window, and the request for it.
class FrameExtents {
 public:
  explicit FrameExtents(const X11Window& window)
      : window_(window),
        extents_(window.Atom("_NET_FRAME_EXTENTS")),
        request_(window.Atom("_NET_REQUEST_FRAME_EXTENTS")) {}

  // Left, right, top, bottom, once a window manager has written them.
  std::optional<QMargins> Written() const {
    const std::vector<std::uint32_t> e = window_.Items(window_.window, extents_);
    if (e.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
  }

  bool CanBeAskedFor() const { return window_.WindowManagerSupports(request_); }

  void AskFor() const {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window_.window;
    request.type = request_;
    xcb_send_event(window_.connection, 0, window_.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(window_.connection);
  }

  bool IsWrittenBy(const xcb_property_notify_event_t& change) const {
    return change.window == window_.window && change.atom == extents_;
  }

 private:
  const X11Window& window_;
  xcb_atom_t extents_;
  xcb_atom_t request_;
};

// Ends a wait once the window manager has written the window's frame.
class FrameArrival final : public QAbstractNativeEventFilter {
 public:
  FrameArrival(const FrameExtents& extents, QEventLoop& wait) : extents_(extents), wait_(wait) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    if (extents_.IsWrittenBy(*static_cast<const xcb_property_notify_event_t*>(message))) {
      wait_.quit();
    }
    return false;
  }

 private:
  const FrameExtents& extents_;
  QEventLoop& wait_;
};

std::optional<QMargins> AskWindowManager(const X11Window& window) {
  const FrameExtents extents(window);
  if (const std::optional<QMargins> known = extents.Written()) return known;
  if (!extents.CanBeAskedFor()) return std::nullopt;
  QEventLoop wait;
  FrameArrival arrival(extents, wait);
  qGuiApp->installNativeEventFilter(&arrival);
  extents.AskFor();
  QTimer::singleShot(kLongestWaitForFrame, &wait, &QEventLoop::quit);
  // The player's clicks and keys wait until the window is placed.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  qGuiApp->removeNativeEventFilter(&arrival);
  return extents.Written();
}

// The window manager counts in the screen's pixels; the window's geometry is in logical ones.
QMargins Logical(QMargins device, qreal ratio) {
  auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
  return {logical(device.left()), logical(device.top()), logical(device.right()),
          logical(device.bottom())};
}

}  // namespace

QMargins FrameMargins(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) return {};
  if (const std::optional<X11Window> x_window = X11WindowOf(window)) {
    if (const std::optional<QMargins> frame = AskWindowManager(*x_window)) {
      return Logical(*frame, handle->devicePixelRatio());
    }
  }
  return handle->frameMargins();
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
