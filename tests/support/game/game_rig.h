#pragma once

#include <utility>

#include "core/game.h"
#include "tests/support/game/memory_settings_store.h"
#include "tests/support/game/scripted_random.h"

namespace vortane::testing {

// A whole game over a table: the generator and the clock behind its deals, the store of its
// options, the view that shows it, and the game that joins them, made in that order. Nothing is
// run yet. Every rig of the tests and benchmarks is this one, with a view of its level.
template <typename View, typename Random = ScriptedRandom, typename TimeOfDay = FixedClock,
          typename Store = MemorySettingsStore>
struct GameRig {
  GameRig() = default;
  explicit GameRig(TimeOfDay time_of_day) : clock(std::move(time_of_day)) {}

  const GameSession& session() const { return game.session(); }

  Random random;
  TimeOfDay clock;
  Store store;
  View view;
  Game game{view, random, clock, store};
};

}  // namespace vortane::testing
