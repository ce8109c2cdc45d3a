#include "ui/centre_on_screen.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "ui/twips.h"

namespace vortane {
namespace {

std::int32_t HalfDifferenceInTwips(int screen_px, int window_px) {
  const std::int32_t difference = (screen_px - window_px) * kTwipsPerPixel;
  return difference / 2;  // truncates toward zero, also for a window larger than the screen
}

// The start of a span of `length` moved into [first, first + room): the far end first, so that
// when it cannot fit, its start is what shows.
int KeptInside(int start, int length, int first, int room) {
  return std::max(std::min(start, first + room - length), first);
}

}  // namespace

QPoint CentredOuterPosition(QSize screen, QSize outer_window) {
  const std::int32_t left = HalfDifferenceInTwips(screen.width(), outer_window.width());
  const std::int32_t top = HalfDifferenceInTwips(screen.height(), outer_window.height());
  return {Px(left), Px(top)};
}

QPoint CentredOn(const QScreen& screen, QSize outer_window) {
  return screen.geometry().topLeft() + CentredOuterPosition(screen.size(), outer_window);
}

QPoint KeptOnScreen(QRect outer, QRect available) {
  return {KeptInside(outer.left(), outer.width(), available.left(), available.width()),
          KeptInside(outer.top(), outer.height(), available.top(), available.height())};
}

FramePlacement::MoveClient MoveClientOf(QWidget& window) {
  return [&window](QPoint client) { window.setGeometry(QRect(client, window.size())); };
}

}  // namespace vortane
