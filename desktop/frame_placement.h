#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class QWindow;

namespace vortane {

// Keeps a top-level window at the place that its rule gives for its outer frame, however and
// whenever the window manager tells that frame: in answer to a request before the window shows,
// in a frame it writes once the window is on screen, or only by the window it puts the window
// into. The window is placed again each time the frame is told anew, but only while it still
// stands where it was put, or where a window manager that framed it at the place asked for its
// client area has pushed it: once the player or the window manager has moved it, it stays there.
class FramePlacement {
 public:
  // Where the window's outer top-left corner goes, given its outer size.
  using Rule = std::function<QPoint(QSize outer)>;
  // Moves the window's client area, in logical pixels, to a place on the screen. The window's
  // own toolkit does it, so that it knows the place at once.
  using MoveClient = std::function<void(QPoint client_top_left)>;

  // Asks the window manager for the frame at once; the window's platform window is made.
  FramePlacement(QWindow& window, Rule rule, MoveClient move);
  ~FramePlacement();
  FramePlacement(const FramePlacement&) = delete;
  FramePlacement& operator=(const FramePlacement&) = delete;

  // Places the window by the frame that the window manager has told, waiting briefly for an
  // answer to the request; where it has told none yet, by the guess.
  void Place(QMargins guess);

 private:
  class Watch;

  void PlaceBy(QMargins frame);
  // Once the window manager has said something of the window: places it again where the frame
  // it tells differs from the one it was placed by, or where the window manager has pushed it
  // aside by its frame, or lets it be where it has been moved.
  void Reconsider();
  QPoint ClientNow() const;
  // Whether the client area stands, within a pixel, at a place it was put at, pushed by so much.
  bool StandsAtAPlacePut(QPoint now, QPoint pushed_by) const;

  QWindow& window_;
  Rule rule_;
  MoveClient move_;
  std::unique_ptr<Watch> watch_;
  QMargins frame_;
  // Every place the client area was put at: an older one may still be on its way.
  std::vector<QPoint> put_at_;
  bool reconsidering_ = false;
  // Cancels a pending reconsidering when the placement goes.
  QObject alive_;
};

}  // namespace vortane
