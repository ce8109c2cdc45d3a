#pragma once

#include <QApplication>

#include "core/game.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "desktop/desktop_sound.h"
#include "ui/screen_reader_news.h"
#include "ui/table_window.h"

namespace vortane {

// The table as the program plays it, put together in this one place for the program and the
// tests alike: the count-up's sound, the window, the game behind it, and the screen reader's
// news of what happens. Nothing is loaded or shown yet.
struct PlayedTable {
  PlayedTable(RandomSource& random, Clock& clock, SettingsStore& store)
      : window(sound),
        game(window, random, clock, store),
        news(*window.centralWidget(), game.events()) {
    window.Attach(game);
    window.SpeakThrough([this](const QString& message) { news.Say(message); });
  }

  // The desktop's bell through the sound server, and the X bell where it cannot be played.
  DesktopSound sound{&QApplication::beep};
  TableWindow window;
  Game game;
  ScreenReaderNews news;
};

}  // namespace vortane
