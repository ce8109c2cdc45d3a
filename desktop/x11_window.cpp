#include "desktop/x11_window.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

// Every atom that the placing of a window, its hints and the keyboard ask for: looked up in one
// batch, one round trip to the X server rather than one for each.
constexpr std::array<const char*, 5> kDesktopAtoms{"_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS",
                                                   "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED",
                                                   "_NET_SUPPORTING_WM_CHECK"};

// The atoms known so far on the toolkit's connection to its X server; forgotten with the
// application, whose connection goes with it.
struct KnownAtoms {
  xcb_connection_t* connection;
  std::map<std::string, xcb_atom_t, std::less<>> atoms;
};

xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, std::string_view name) {
  return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

// Remembers the answer; an atom the server could not make is asked for again next time.
xcb_atom_t Remember(KnownAtoms& known, std::string_view name, xcb_intern_atom_cookie_t asked) {
  const auto reply = Own(xcb_intern_atom_reply(known.connection, asked, nullptr));
  if (!reply) return XCB_ATOM_NONE;
  known.atoms.emplace(name, reply->atom);
  return reply->atom;
}

KnownAtoms& AtomsOf(xcb_connection_t* connection) {
  static std::unique_ptr<KnownAtoms> known;
  if (!known) {
    known = std::make_unique<KnownAtoms>(KnownAtoms{connection, {}});
    QObject::connect(qGuiApp, &QObject::destroyed, [] { known.reset(); });
    std::array<xcb_intern_atom_cookie_t, kDesktopAtoms.size()> asked{};
    for (std::size_t i = 0; i < kDesktopAtoms.size(); ++i) {
      asked[i] = AskForAtom(connection, kDesktopAtoms[i]);
    }
    for (std::size_t i = 0; i < kDesktopAtoms.size(); ++i) {
      Remember(*known, kDesktopAtoms[i], asked[i]);
    }
  }
  return *known;
}

}  // namespace

xcb_atom_t X11Window::Atom(const char* name) const {
  KnownAtoms& known = AtomsOf(connection);
  if (const auto found = known.atoms.find(std::string_view(name)); found != known.atoms.end()) {
    return found->second;
  }
  return Remember(known, name, AskForAtom(connection, name));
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
  if (!supported_) supported_ = Items(root, Atom("_NET_SUPPORTED"));
  return std::find(supported_->begin(), supported_->end(), hint) != supported_->end();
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
  for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem > 0;
       xcb_screen_next(&screens)) {
    if (screens.data->root == root) {
      return {screens.data->width_in_pixels, screens.data->height_in_pixels};
    }
  }
  return {};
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
  // A display of one screen, as displays are today, has one root, which the setup names; only a
  // display of several is asked which one the window stands on.
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 1) return X11Window(connection, id, screens.data->root);
  const auto geometry =
      Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry) return std::nullopt;
  return X11Window(connection, id, geometry->root);
}

}  // namespace vortane
