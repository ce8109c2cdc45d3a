#pragma once

#include <QApplication>
#include <string>

#include "core/best_play.h"
#include "core/game.h"
#include "core/hold_advisor.h"
#include "core/random.h"
#include "core/session_tally.h"
#include "core/settings_store.h"
#include "desktop/desktop_sound.h"
#include "ui/screen_reader_news.h"
#include "ui/table_note.h"
#include "ui/table_window.h"

namespace vortane {

// The table as the program plays it, put together in this one place for the program and the
// tests alike: the count-up's sound, the window, the game behind it, and the screen reader's
// news of what happens; and what best play says when asked, shown in a note and said as the
// table's own words. Nothing is loaded or shown yet.
struct PlayedTable {
  PlayedTable(RandomSource& random, Clock& clock, SettingsStore& store, const BestPlay& best_play)
      : window(sound),
        advisor(best_play, [this](const std::string& words) { Answer(words); }),
        tally(best_play, [this](const std::string& words) { Answer(words); }),
        game(window, random, clock, store),
        news(*window.centralWidget(), game.events()) {
    window.Attach(game);
    window.SpeakThrough([this](const QString& message) { news.Say(message); });
    game.events().Listen(advisor);
    game.events().Listen(tally);
  }

  void Answer(const std::string& words) {
    const QString text = QString::fromStdString(words);
    TableNote::Show(*window.centralWidget(), text);
    news.Say(text);
  }

  // The desktop's bell through the sound server, and the X bell where it cannot be played.
  DesktopSound sound{&QApplication::beep};
  TableWindow window;
  HoldAdvisor advisor;
  SessionTally tally;
  Game game;
  ScreenReaderNews news;
};

}  // namespace vortane
