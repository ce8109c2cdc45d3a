// The resident memory of the real table over thousands of fast rounds, with no screen reader
// listening: what the table keeps of rounds long played, such as news that no one reads, shows as
// growth between the 100th round and the 3,000th.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <fstream>
#include <string>

#include "tests/support/table/table_rig.h"

namespace vortane {
namespace {

constexpr int kFirstRounds = 100;
constexpr int kAllRounds = 3000;
constexpr double kMiB = 1024.0 * 1024.0;
// The most the table may grow by between the two.
constexpr double kMostGrowth = 1.0 * kMiB;

// The resident set of this process, in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long total_pages = 0;
  long resident_pages = 0;
  statm >> total_pages >> resident_pages;
  return static_cast<double>(resident_pages) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The table shown, as the program shows it, with the count-up off so that every round is over at
// the third DRAW.
struct Table : testing::TableRig<> {
  Table() {
    window.show();
    game.Count_OFF_Click();
  }
  // Rounds at once, one after another: each event's news is said before the next press, as it is
  // between the keys of a player who plays as fast as the table lets him.
  void PlayRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      // A pair of aces dealt, and two pair drawn to them.
      random.Add({0, 13, 4, 34, 51, 17, 30, 7});
      game.DRAW_Click();
      QCoreApplication::processEvents();
      game.pcard_MouseDown(0);
      game.pcard_MouseDown(1);
      QCoreApplication::processEvents();
      game.DRAW_Click();
      QCoreApplication::processEvents();
      game.DRAW_Click();
      QCoreApplication::processEvents();
    }
  }
};

void BM_ResidentMemoryOverFastRounds(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    table.PlayRounds(kFirstRounds);
    const double after_first = ResidentBytes();
    table.PlayRounds(kAllRounds - kFirstRounds);
    const double after_all = ResidentBytes();
    state.counters["resident_after_100_MiB"] = after_first / kMiB;
    state.counters["resident_after_3000_MiB"] = after_all / kMiB;
    state.counters["growth_MiB"] = (after_all - after_first) / kMiB;
    if (after_all - after_first > kMostGrowth) {
      const std::string grew = "the table grew by " +
                               std::to_string((after_all - after_first) / kMiB) +
                               " MiB between round 100 and round 3,000";
      state.SkipWithError(grew.c_str());
    }
  }
}
BENCHMARK(BM_ResidentMemoryOverFastRounds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vortane
