#include "desktop/frame_request.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace vortane {
namespace {

using Clock = std::chrono::steady_clock;

// A window manager that answers does so within a few milliseconds. The first request is given
// little more than that, so that one that never answers costs the start no visible time; once
// one has been answered, later ones are given longer, for a busy window manager.
constexpr std::chrono::milliseconds kFirstWait{10};
constexpr std::chrono::milliseconds kWaitWhereAnswered{300};

enum class Answering : std::uint8_t { NotAskedYet, Answers, Silent };
// What the window manager has shown so far; one program talks to one window manager.
Answering answering = Answering::NotAskedYet;

std::chrono::milliseconds Patience() {
  switch (answering) {
    case Answering::NotAskedYet:
      return kFirstWait;
    case Answering::Answers:
      return kWaitWhereAnswered;
    case Answering::Silent:
      break;
  }
  return std::chrono::milliseconds{0};
}

// Ends a wait once the window manager has written the window's frame.
class FrameArrival final : public QAbstractNativeEventFilter {
 public:
  FrameArrival(xcb_window_t window, xcb_atom_t extents, QEventLoop& wait)
      : window_(window), extents_(extents), wait_(wait) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == window_ && change->atom == extents_) wait_.quit();
    return false;
  }

 private:
  xcb_window_t window_;
  xcb_atom_t extents_;
  QEventLoop& wait_;
};

void SendRequest(const X11Window& window) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window.window;
  request.type = window.Atom("_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(window.connection, 0, window.root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(window.connection);
}

}  // namespace

FrameRequest::FrameRequest(const X11Window& window)
    : window_(window), extents_(window.Atom("_NET_FRAME_EXTENTS")) {
  if (Answered()) return;
  if (!window_.WindowManagerSupports(window_.Atom("_NET_REQUEST_FRAME_EXTENTS"))) return;
  SendRequest(window_);
  asked_ = true;
  deadline_ = Clock::now() + Patience();
}

bool FrameRequest::Answered() const { return !window_.Items(window_.window, extents_).empty(); }

void FrameRequest::AwaitAnswer() {
  if (!asked_) return;
  asked_ = false;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
  bool answered = Answered();
  if (!answered && left.count() > 0) {
    QEventLoop wait;
    FrameArrival arrival(window_.window, extents_, wait);
    qGuiApp->installNativeEventFilter(&arrival);
    QTimer::singleShot(left, &wait, &QEventLoop::quit);
    // Asked once more after the filter is in place, as the answer may have come in between.
    answered = Answered();
    if (!answered) {
      wait.exec(QEventLoop::ExcludeUserInputEvents);
      answered = Answered();
    }
    qGuiApp->removeNativeEventFilter(&arrival);
  }
  if (answering != Answering::Answers) {
    answering = answered ? Answering::Answers : Answering::Silent;
  }
}

}  // namespace vortane
