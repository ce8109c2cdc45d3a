#include "desktop/x11_window.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QWidget>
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

std::optional<X11Window> X11WindowOf(QWidget& window) {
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
