#pragma once

#include "core/game.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "ui/screen_reader_news.h"
#include "ui/table_window.h"

namespace vortane {

// The table as the program plays it, put together in this one place for the program and the
// tests alike: the window, the game behind it, and the screen reader's news of what happens.
// Nothing is loaded or shown yet.
struct PlayedTable {
  PlayedTable(RandomSource& random, Clock& clock, SettingsStore& store)
      : game(window, random, clock, store), news(*window.centralWidget(), game.events()) {
    window.Attach(game);
  }

  TableWindow window;
  Game game;
  ScreenReaderNews news;
};

}  // namespace vortane
