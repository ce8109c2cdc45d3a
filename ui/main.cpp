#include <QApplication>

#include "core/best_play.h"
#include "core/random.h"
#include "desktop/display_probe.h"
#include "desktop/font_configuration.h"
#include "desktop/session_bus.h"
#include "settings/file_settings_store.h"
#include "ui/command_line.h"
#include "ui/played_table.h"

int main(int argc, char** argv) {
  // Both before the toolkit starts: it would need a display, and abort without one.
  if (const std::optional<int> answered = vortane::AnswerCommandLine(argc, argv)) return *answered;
  vortane::HeldDisplay probed;
  if (const std::optional<int> refused = vortane::ChoosePlatformOrRefuse(probed)) return *refused;
  vortane::DoWithoutALaunchedSessionBus();
  // From Qt 6.8 on the toolkit asks the desktop portal at its start whether it can pick colours
  // from the screen, and frees the question only once the answer comes: a game closed at once
  // leaves it behind. The table picks no colours, so it lets the toolkit skip the question,
  // unless the player's environment says otherwise.
  if (!qEnvironmentVariableIsSet("QT_NO_XDG_DESKTOP_PORTAL"))
    qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
  // Each frame of the idle animation is painted where the one before it was sent from. Sent
  // through shared memory, the toolkit would first wait for the X server to have read that place,
  // a round trip that wakes the resting game twice more at every frame; sent over the connection,
  // the picture is the server's at once. The table is small enough that a whole repaint costs
  // next to nothing either way, and the toolkit then makes no shared segment at the start.
  qputenv("QT_XCB_NO_MITSHM", "1");
  // Best play's tables are built on a thread of their own while the table starts, ready by the
  // first deal.
  const vortane::BestPlay best_play;
  // Read while the toolkit connects to the display and loads its plugins, ready by the table's
  // first text.
  vortane::FontConfigurationReading fonts;
  QApplication app(argc, argv);
  // The toolkit has its own connection now, so the X server keeps a client when the probe's goes.
  probed.Release();
  QApplication::setApplicationName("vortane");
  // Ties the window to its menu entry, which Wayland finds by the desktop file's id.
  QGuiApplication::setDesktopFileName("io.github.vortane.Vortane");

  // Waited for here, so that the toolkit does not begin to read the configuration a second time.
  fonts.Wait();

  vortane::FoldingGenerator random;
  vortane::LocalClock clock;
  vortane::FileSettingsStore store;
  vortane::PlayedTable table(random, clock, store, best_play);
  table.window.Load();
  table.window.show();
  return QApplication::exec();
}
