// The machine's return under best play: every deal of the whole deck played by its best hold.
#include "core/best_play.h"

// With --subset-sum, it also finds the return the straightforward way and says how long that took.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "bench/best_play_subset_sum.h"
#include "core/machine_return.h"

// Times the table-driven calculation, prints the return as a percentage and an exact fraction,
// then the share of each final hand. With the option, the same deal classes go to a second
// calculation that uses none of the tables, so a difference points to the sums and not to the
// classes. The exit status is 1 only when the two fractions differ, which lets a script use the
// run as a check.
int main(int argc, char** argv) {
  using vortane::HandResult;
  // The clock starts before BestPlay is built because its constructor starts the thread that fills
  // the tables, and a ranking waits until they are ready.
  const auto start = std::chrono::steady_clock::now();
  const vortane::BestPlay best_play;
  const std::vector<vortane::DealClass> classes = vortane::DealClasses();
  const vortane::MachineReturn machine = vortane::MachineReturnOf(best_play, classes);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  std::printf(
      "The machine's return under best play, at bet 1, over all %lld deals (%zu alike but for the "
      "suits):\n",
      static_cast<long long>(vortane::kDeals), classes.size());
  std::printf("  %s %%, exactly %lld/%lld\n", vortane::Percent(machine.won, machine.bet, 4).c_str(),
              static_cast<long long>(machine.won), static_cast<long long>(machine.bet));
  std::printf("Final hands under best play:\n");
  // Rows follow the paytable's order, while the counts are indexed by HandResult, so each row's
  // own hand picks its count.
  for (int row = 0; row < vortane::kPaytableRows; ++row) {
    const vortane::PaytableRow& paid = vortane::RowFor(row);
    std::printf("  %-16s %s %%\n", std::string(paid.spoken_name).c_str(),
                vortane::Percent(machine.final_hands[static_cast<std::size_t>(paid.hand)],
                                 machine.out_of, 4)
                    .c_str());
  }
  std::printf("  %-16s %s %%\n", "no pair",
              vortane::Percent(machine.final_hands[static_cast<std::size_t>(HandResult::NoHand)],
                               machine.out_of, 4)
                  .c_str());
  std::printf("Took %.3f s, the tables included.\n", took.count());
  if (argc < 2 || std::string_view(argv[1]) != "--subset-sum") return 0;

  // The classes are already made here, so this time leaves them out, while the first one includes
  // them.
  const auto plain_start = std::chrono::steady_clock::now();
  const vortane::PlainReturn plain = vortane::SubsetSumReturn(classes);
  const std::chrono::duration<double> plain_took = std::chrono::steady_clock::now() - plain_start;
  std::printf("Straightforward subset sums: %s %%, exactly %lld/%lld, %s; took %.3f s.\n",
              vortane::Percent(plain.won, plain.bet, 4).c_str(), static_cast<long long>(plain.won),
              static_cast<long long>(plain.bet),
              plain.won == machine.won && plain.bet == machine.bet ? "the same" : "DIFFERENT",
              plain_took.count());
  // The terms are compared one by one, so 1/2 and 2/4 would count as different: both sides must
  // come in lowest terms.
  return plain.won == machine.won && plain.bet == machine.bet ? 0 : 1;
}
