#include <QApplication>

#include "core/game.h"
#include "core/random.h"
#include "options/qsettings_store.h"
#include "ui/table_window.h"
#include "ui/windowing_system.h"

int main(int argc, char** argv) {
  vortane::PreferX11WhereReachable();
  QApplication app(argc, argv);
  QApplication::setApplicationName("vortane");
  // Ties the window to its menu entry, which Wayland finds by the desktop file's id.
  QGuiApplication::setDesktopFileName("io.github.vortane.Vortane");

  vortane::FoldingGenerator random;
  vortane::LocalClock clock;
  vortane::QSettingsStore store;
  vortane::TableWindow window;
  vortane::Game game(window, random, clock, store);
  window.Attach(game);
  window.Load();
  window.show();
  return QApplication::exec();
}
