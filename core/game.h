#pragma once

#include <utility>

#include "core/bets.h"
#include "core/cards.h"
#include "core/evaluator.h"
#include "core/game_events.h"
#include "core/idle_animation.h"
#include "core/options.h"
#include "core/random.h"
#include "core/round_controller.h"
#include "core/session.h"
#include "core/settings_store.h"
#include "core/table_view.h"

namespace vortane {

// The composition root: owns the one session and the parts of the game, and offers one handler
// per window event. The window decides nothing; it forwards each event here.
class Game {
 public:
  Game(TableView& view, RandomSource& random, Clock& clock, SettingsStore& store);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The start-up, run once when the table (the main window, Form1) loads, after the window has
  // centred itself.
  void Form1_Load();

  void DRAW_Click() { rounds_.DRAW_Click(); }
  void pcard_MouseDown(int index) { rounds_.pcard_MouseDown(index); }
  void Timer1_Timer() { rounds_.Timer1_Timer(); }
  void tvv_Timer() { idle_.tvv_Timer(); }
  void betup_Click() { bets_.BetUp(); }
  void BETDOWN_Click() { bets_.BetDown(); }
  void MENU_NEW_Click() { bets_.NewGame(rounds_.count_up()); }
  void Sound_OFF_Click() { options_.Sound_OFF_Click(); }
  void Count_OFF_Click() { options_.Count_OFF_Click(); }
  // A key asks for a fact; only its listeners answer, the table stays as it is.
  void Ask(Fact fact) { events_.Tell(&GameListener::FactAsked, fact, std::as_const(session_)); }

  const GameSession& session() const { return session_; }
  // Where anyone may listen to what happens at the table.
  GameEvents& events() { return events_; }

 private:
  GameSession session_;
  GameEvents events_;
  TableView& view_;
  RandomSource& random_;
  Clock& clock_;
  Cards cards_;
  Bets bets_;
  Evaluator evaluator_;
  RoundController rounds_;
  IdleAnimation idle_;
  Options options_;
};

}  // namespace vortane
