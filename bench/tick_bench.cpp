// The cost of one tick of the count-up on the real table, with its bell, for each state the
// desktop's sound server can be in. The tick runs on the event thread, so its cost is what the
// count-up's pace and the table's answers to the player wait for.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdint>
#include <thread>

#include "desktop/canberra_bell.h"
#include "tests/support/servers/pulse_server.h"
#include "tests/support/table/table_rig.h"

namespace vortane {
namespace {

// Ticks and bells come at the count-up's own pace, so that, as in a game, the bell before has
// been handed to the server when the next comes; the wait between measured ticks is not timed.
constexpr std::chrono::milliseconds kTick{100};
constexpr int kTicksMeasured = 50;

void WaitForTheNextTick(benchmark::State& state) {
  state.PauseTiming();
  std::this_thread::sleep_for(kTick);
  state.ResumeTiming();
}

enum class SoundServer : std::uint8_t { Playing, Absent, Frozen, SoundOff };

// The table as the program builds it, with the options in memory and every deal scripted.
struct Table : testing::TableRig<> {
  // A royal flush at bet 10: 50000 credits, far more than the ticks of one measurement.
  void CollectARoyalFlush() {
    for (int raise = 1; raise < kMaxBet; ++raise) game.betup_Click();
    random.Add({0, 9, 10, 11, 12});
    game.DRAW_Click();
    for (int slot = 0; slot < kTableSlots; ++slot) game.pcard_MouseDown(slot);
    game.DRAW_Click();
    game.DRAW_Click();
    // The benchmark is the count-up's clock: its own timer would add ticks of its own.
    window.RunTimer(Timer::Timer1, Switch::Off);
  }
  // One tick of Timer1, and the events it leaves for the event loop (the X bell, if any).
  void Tick() {
    game.Timer1_Timer();
    QCoreApplication::processEvents();
  }
  bool CountingUp() const { return session().PayoutPending > 0; }
};

void BM_CountUpTick(benchmark::State& state, SoundServer server_state) {
  testing::PulseServer server;
  if (!server.started()) {
    state.SkipWithError("the sound server did not start");
    return;
  }
  server.PointClientsHere();
  Table table;
  table.CollectARoyalFlush();
  // The first bell connects to the server, as in a game's first win.
  table.Tick();
  if (server_state == SoundServer::Absent) server.Kill();
  if (server_state == SoundServer::Frozen) server.Freeze();
  if (server_state == SoundServer::SoundOff) table.game.Sound_OFF_Click();

  for (auto _ : state) {
    if (!table.CountingUp()) {
      state.PauseTiming();
      table.Tick();  // the last tick, which sets up the next round
      table.CollectARoyalFlush();
      state.ResumeTiming();
    }
    table.Tick();
    WaitForTheNextTick(state);
  }
  if (server_state == SoundServer::Frozen) server.Thaw();
}
BENCHMARK_CAPTURE(BM_CountUpTick, ServerPlaying, SoundServer::Playing)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicksMeasured);
BENCHMARK_CAPTURE(BM_CountUpTick, NoServer, SoundServer::Absent)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicksMeasured);
BENCHMARK_CAPTURE(BM_CountUpTick, ServerFrozen, SoundServer::Frozen)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicksMeasured);
BENCHMARK_CAPTURE(BM_CountUpTick, Sound_OFF, SoundServer::SoundOff)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicksMeasured);

// For comparison, what each tick would wait for if it played the bell itself: the server's answer
// to every bell.
void BM_BellPlayedOnTheCallingThread(benchmark::State& state) {
  testing::PulseServer server;
  if (!server.started()) {
    state.SkipWithError("the sound server did not start");
    return;
  }
  server.PointClientsHere();
  CanberraBell bell("tick_bench", "tick_bench");
  for (auto _ : state) {
    if (!bell.Play("freedesktop")) {
      state.SkipWithError("the sound server played no bell");
      return;
    }
    WaitForTheNextTick(state);
  }
}
BENCHMARK(BM_BellPlayedOnTheCallingThread)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicksMeasured);

}  // namespace
}  // namespace vortane
