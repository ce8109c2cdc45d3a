#include <QApplication>

#include "core/random.h"
#include "desktop/display_probe.h"
#include "settings/file_settings_store.h"
#include "ui/command_line.h"
#include "ui/played_table.h"

int main(int argc, char** argv) {
  // Both before the toolkit starts: it would need a display, and abort without one.
  if (const std::optional<int> answered = vortane::AnswerCommandLine(argc, argv)) return *answered;
  vortane::HeldDisplay probed;
  if (const std::optional<int> refused = vortane::ChoosePlatformOrRefuse(probed)) return *refused;
  QApplication app(argc, argv);
  // The toolkit has its own connection now, so the X server keeps a client when the probe's goes.
  probed.Release();
  QApplication::setApplicationName("vortane");
  // Ties the window to its menu entry, which Wayland finds by the desktop file's id.
  QGuiApplication::setDesktopFileName("io.github.vortane.Vortane");

  vortane::FoldingGenerator random;
  vortane::LocalClock clock;
  vortane::FileSettingsStore store;
  vortane::PlayedTable table(random, clock, store);
  table.window.Load();
  table.window.show();
  return QApplication::exec();
}
