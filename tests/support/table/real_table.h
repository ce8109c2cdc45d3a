#pragma once

#include <QString>
#include <QTimer>

#include "core/game.h"
#include "settings/file_settings_store.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table_window.h"

namespace vortane::testing {

// The table as the program builds it, with the per-user store on disk: built, given its game,
// loaded; not yet shown. Random and TimeOfDay are the generator and the clock behind the deals.
template <typename Random, typename TimeOfDay>
struct RealTable final : TableControls {
  RealTable() {
    window.Attach(game);
    window.Load();
  }

  bool Running(const QString& timer) { return Find<QTimer>(timer).isActive(); }
  const GameSession& session() const { return game.session(); }

  Random random;
  TimeOfDay clock;
  FileSettingsStore store;
  TableWindow window;
  Game game{window, random, clock, store};

 protected:
  QWidget& Table() override { return window; }
};

}  // namespace vortane::testing
