#include "desktop/x11_window.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vortane {
namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// A frame is believed only where it takes no more than half the screen across and down: no
// window manager draws a larger one, and a window placed by a far larger one would be thrown off
// the screen, or its sizes overflow. Summed wide enough for any number a property can hold.
bool Believable(std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom,
                QSize screen) {
  return 2 * (left + right) <= screen.width() && 2 * (top + bottom) <= screen.height();
}

// The outer edges of the frame around an inner rectangle.
QMargins Around(const QRect& outer, const QRect& inner) {
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

xcb_atom_t X11Window::Atom(const char* name) const {
  const auto length = static_cast<std::uint16_t>(std::strlen(name));
  const auto reply =
      Own(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> X11Window::Items(xcb_window_t of, xcb_atom_t property) const {
  const auto reply = Own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, of, property, XCB_ATOM_ANY, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

void X11Window::Replace(xcb_atom_t property, xcb_atom_t type,
                        const std::vector<std::uint32_t>& items) const {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<std::uint32_t>(items.size()), items.data());
  xcb_flush(connection);
}

bool X11Window::WindowManagerSupports(xcb_atom_t hint) const {
  const std::vector<std::uint32_t> supported = Items(root, Atom("_NET_SUPPORTED"));
  return std::find(supported.begin(), supported.end(), hint) != supported.end();
}

bool X11Window::WindowManagerRuns() const {
  if (!Items(root, Atom("_NET_SUPPORTING_WM_CHECK")).empty()) return true;
  const auto attributes = Own(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, root), nullptr));
  return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

QRect X11Window::ClientOnScreen() const {
  const auto geometry =
      Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  const auto place = Own(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
  if (!geometry || !place) return {};
  return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

std::optional<QMargins> X11Window::ToldFrame() const {
  // A window manager that speaks of frames says where its frame ends, invisible borders and
  // shadows left out; only one that does not is taken by the window it draws.
  if (WindowManagerSupports(Atom("_NET_FRAME_EXTENTS"))) return WrittenFrame();
  return FrameWindowAround();
}

std::optional<QMargins> X11Window::WrittenFrame() const {
  const std::vector<std::uint32_t> e = Items(window, Atom("_NET_FRAME_EXTENTS"));
  if (e.size() != 4 || !Believable(e[0], e[1], e[2], e[3], ScreenSize())) return std::nullopt;
  return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                  static_cast<int>(e[3]));
}

std::optional<QMargins> X11Window::FrameWindowAround() const {
  const xcb_window_t frame = TopLevel();
  if (frame == window) return std::nullopt;
  const auto outer =
      Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
  const auto inner =
      Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  // Measured inside the frame, where a move of the frame changes nothing: read on the screen, a
  // move between two readings would show a frame of a different size.
  const auto place = Own(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, frame, 0, 0), nullptr));
  if (!outer || !inner || !place) return std::nullopt;
  // A frame's own X border is part of what the player sees of it.
  const int border = outer->border_width;
  const QRect frame_area(-border, -border, outer->width + 2 * border, outer->height + 2 * border);
  const QMargins drawn =
      Around(frame_area, QRect(place->dst_x, place->dst_y, inner->width, inner->height));
  if (!Believable(drawn.left(), drawn.right(), drawn.top(), drawn.bottom(), ScreenSize())) {
    return std::nullopt;
  }
  return drawn;
}

QSize X11Window::ScreenSize() const {
  const auto geometry =
      Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), nullptr));
  return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

std::vector<xcb_window_t> X11Window::Ancestors() const {
  std::vector<xcb_window_t> ancestors;
  for (xcb_window_t parent = ParentOf(window); parent != root && parent != XCB_WINDOW_NONE;
       parent = ParentOf(parent)) {
    ancestors.push_back(parent);
  }
  return ancestors;
}

xcb_window_t X11Window::TopLevel() const {
  const std::vector<xcb_window_t> ancestors = Ancestors();
  return ancestors.empty() ? window : ancestors.back();
}

xcb_window_t X11Window::ParentOf(xcb_window_t child) const {
  const auto tree =
      Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, child), nullptr));
  return tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
}

std::optional<X11Window> X11WindowOf(QWindow& window) {
  // The offscreen platform answers to X's interface too, without a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
  if (connection == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const auto geometry =
      Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry) return std::nullopt;
  return X11Window{connection, id, geometry->root};
}

}  // namespace vortane
