#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace vortane {

// The X side of one top-level window, for the few things of the desktop that Qt does not say
// itself. Only on the X platform; elsewhere there is none.
struct X11Window {
  xcb_connection_t* connection;
  xcb_window_t window;
  xcb_window_t root;

  xcb_atom_t Atom(const char* name) const;
  // A property of 32-bit items, as its items; empty when it is not set.
  std::vector<std::uint32_t> Items(xcb_window_t of, xcb_atom_t property) const;
  void Replace(xcb_atom_t property, xcb_atom_t type, const std::vector<std::uint32_t>& items) const;
  // Whether the window manager names this among the hints and requests it understands.
  bool WindowManagerSupports(xcb_atom_t hint) const;
};

// Makes the window's platform window if it has none yet.
std::optional<X11Window> X11WindowOf(QWidget& window);

}  // namespace vortane
