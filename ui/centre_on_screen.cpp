#include "ui/centre_on_screen.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdint>

#include "ui/twips.h"

namespace vortane {
namespace {

std::int32_t HalfDifferenceInTwips(int screen_px, int window_px) {
  const std::int32_t difference = (screen_px - window_px) * kTwipsPerPixel;
  return difference / 2;  // truncates toward zero, also for a window larger than the screen
}

}  // namespace

QPoint CentredOuterPosition(QSize screen, QSize outer_window) {
  const std::int32_t left = HalfDifferenceInTwips(screen.width(), outer_window.width());
  const std::int32_t top = HalfDifferenceInTwips(screen.height(), outer_window.height());
  return {Px(left), Px(top)};
}

bool FrameIsKnown(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr && !handle->frameMargins().isNull();
}

QSize OuterSize(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return window.frameGeometry().size();
  const QMargins frame = handle->frameMargins();
  return window.size().grownBy(frame);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QPoint outer = CentredOuterPosition(screen->size(), OuterSize(window));
  // move() places the outer frame's top-left corner of a top-level window.
  window.move(screen->geometry().topLeft() + outer);
}

}  // namespace vortane
