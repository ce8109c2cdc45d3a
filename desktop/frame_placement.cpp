#include "desktop/frame_placement.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "desktop/frame_request.h"
#include "desktop/window_frame.h"
#include "desktop/x11_window.h"

namespace vortane {
namespace {

// What a window manager does to a window that may tell its frame: writes it, puts the window
// into a frame window, or moves the window or the frame windows around it.
bool MayTellFrame(const xcb_generic_event_t& event, xcb_window_t window, xcb_atom_t extents,
                  const std::vector<xcb_window_t>& frames) {
  switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      return change.window == window && change.atom == extents;
    }
    case XCB_REPARENT_NOTIFY:
      return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window == window;
    case XCB_CONFIGURE_NOTIFY: {
      const xcb_window_t moved =
          reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
      return moved == window || std::find(frames.begin(), frames.end(), moved) != frames.end();
    }
    default:
      return false;
  }
}

// Within a pixel, which is what rounding to the screen's pixels can leave over.
bool SamePlace(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 1; }

}  // namespace

// The X side of a placement: the request for the frame, and an ear for what the window manager
// says of the window afterwards.
class FramePlacement::Watch final : public QAbstractNativeEventFilter {
 public:
  Watch(const X11Window& window, std::function<void()> heard)
      : window_(window),
        extents_(window.Atom("_NET_FRAME_EXTENTS")),
        request_(window_),
        heard_(std::move(heard)) {
    qGuiApp->installNativeEventFilter(this);
  }
  ~Watch() override { qGuiApp->removeNativeEventFilter(this); }

  const X11Window& Window() const { return window_; }
  FrameRequest& Request() { return request_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    if (!MayTellFrame(event, window_.window, extents_, frames_)) return false;
    if ((event.response_type & 0x7f) == XCB_REPARENT_NOTIFY) HearFrames();
    heard_();
    return false;
  }

 private:
  // A window manager may move the windows it has put the window into without moving the window
  // within them, and without telling the window: their own moves are heard too.
  void HearFrames() {
    frames_ = window_.Ancestors();
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    for (const xcb_window_t frame : frames_) {
      xcb_change_window_attributes(window_.connection, frame, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_flush(window_.connection);
  }

  std::vector<xcb_window_t> frames_;
  X11Window window_;
  xcb_atom_t extents_;
  FrameRequest request_;
  std::function<void()> heard_;
};

FramePlacement::FramePlacement(QWindow& window, Rule rule, MoveClient move)
    : window_(window), rule_(std::move(rule)), move_(std::move(move)) {
  if (const std::optional<X11Window> x_window = X11WindowOf(window)) {
    watch_ = std::make_unique<Watch>(*x_window, [this] {
      if (reconsidering_) return;
      reconsidering_ = true;
      // After Qt itself has taken the news in, so that it knows where its window stands.
      QTimer::singleShot(0, &alive_, [this] {
        reconsidering_ = false;
        Reconsider();
      });
    });
  }
}

FramePlacement::~FramePlacement() = default;

void FramePlacement::Place(QMargins guess) {
  if (!watch_) {
    PlaceBy(KnownFrameMargins(window_).value_or(guess));
    return;
  }
  watch_->Request().AwaitAnswer();
  // Told by the request's own window, which has read once what the window manager offers.
  PlaceBy(KnownFrameMargins(watch_->Window(), window_.devicePixelRatio()).value_or(guess));
}

void FramePlacement::PlaceBy(QMargins frame) {
  frame_ = frame;
  const QPoint outer = rule_(window_.size().grownBy(frame));
  const QPoint client = outer + QPoint(frame.left(), frame.top());
  put_at_.push_back(client);
  move_(client);
}

void FramePlacement::Reconsider() {
  if (!watch_ || put_at_.empty()) return;
  const std::optional<QMargins> told = KnownFrameMargins(window_);
  if (!told) return;
  const QPoint now = ClientNow();
  if (StandsAtAPlacePut(now, QPoint())) {
    if (*told != frame_) PlaceBy(*told);
    return;
  }
  // Some window managers (i3, Window Maker) put the frame of a new window where the window asked
  // its client area to go, which pushes the client area aside by the frame; they move it as asked
  // afterwards. Pushed so, the window has not been moved by the player, and is placed again.
  if (StandsAtAPlacePut(now, QPoint(told->left(), told->top()))) PlaceBy(*told);
  // Otherwise the player or the window manager has moved it, and it is left where it is.
}

QPoint FramePlacement::ClientNow() const {
  const qreal ratio = window_.devicePixelRatio();
  const QPoint native = watch_->Window().ClientOnScreen().topLeft();
  return {qRound(native.x() / ratio), qRound(native.y() / ratio)};
}

bool FramePlacement::StandsAtAPlacePut(QPoint now, QPoint pushed_by) const {
  return std::any_of(put_at_.begin(), put_at_.end(),
                     [&](QPoint put) { return SamePlace(put + pushed_by, now); });
}

}  // namespace vortane
