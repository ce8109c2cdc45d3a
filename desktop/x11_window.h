#pragma once

#include <xcb/xcb.h>

#include <QMargins>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class QWindow;

namespace vortane {

// The X side of one top-level window, for the few things of the desktop that Qt does not say
// itself. Only on the X platform; elsewhere there is none. Everything here counts in the
// screen's pixels.
struct X11Window {
  X11Window(xcb_connection_t* its_connection, xcb_window_t its_window, xcb_window_t its_root)
      : connection(its_connection), window(its_window), root(its_root) {}

  xcb_connection_t* connection;
  xcb_window_t window;
  xcb_window_t root;

  // Known for the whole program once asked: the atoms the desktop's code names are all asked for
  // together, at the first need of one.
  xcb_atom_t Atom(const char* name) const;
  // A property of 32-bit items, as its items; empty when it is not set.
  std::vector<std::uint32_t> Items(xcb_window_t of, xcb_atom_t property) const;
  void Replace(xcb_atom_t property, xcb_atom_t type, const std::vector<std::uint32_t>& items) const;
  // Whether the window manager names this among the hints and requests it understands. Its list
  // is read once for this object: a window manager that replaces another is heard of by the next.
  bool WindowManagerSupports(xcb_atom_t hint) const;
  // Whether a window manager runs at all: one that names itself on the root window, or one
  // without such names that still redirects the placing of top-level windows, as twm does.
  bool WindowManagerRuns() const;

  // The window's client area on the screen.
  QRect ClientOnScreen() const;
  // The window manager's frame around the window, as far as it has told it: the frame it has
  // written (_NET_FRAME_EXTENTS) where it speaks of frames, else the window it has put the window
  // into, border and all. Nothing while the window manager has not told it, where none runs, or
  // where what it tells is larger than any frame could be.
  std::optional<QMargins> ToldFrame() const;
  // The windows the window manager has put the window into, from the innermost out.
  std::vector<xcb_window_t> Ancestors() const;

 private:
  std::optional<QMargins> WrittenFrame() const;
  std::optional<QMargins> FrameWindowAround() const;
  QSize ScreenSize() const;
  // The ancestor of the window that stands straight on the root: a frame, or the window itself.
  xcb_window_t TopLevel() const;
  xcb_window_t ParentOf(xcb_window_t child) const;

  mutable std::optional<std::vector<std::uint32_t>> supported_;
};

// Makes the window's platform window if it has none yet.
std::optional<X11Window> X11WindowOf(QWindow& window);

}  // namespace vortane
