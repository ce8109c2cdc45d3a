/*
 * Tries a brief xcb connection and, if it succeeds, sets QT_QPA_PLATFORM, which Qt reads at
 * startup.
 */
#include "ui/windowing_system.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>

namespace vortane {
namespace {

bool XServerReachable() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  // xcb_connect returns no null on failure; the error code tells, and even a failed connection
  // must be disconnected.
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

}  // namespace

void PreferX11WhereReachable() {
  // The player's own choice of platform always stands.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  // Otherwise the variable stays unset and Qt picks the platform.
  if (XServerReachable()) qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
}

}  // namespace vortane
