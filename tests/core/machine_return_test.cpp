/*
 * Checks the machine's return under best play and the parts it rests on. The deal classes are held
 * against a walk over every hand, and Percent against chosen roundings. The last test works out
 * the return from all classes and looks for its figures in the README and the manual page, as
 * exact text, so a change of layout there fails it as much as a changed figure.
 */
#include "core/machine_return.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace vortane {
namespace {

// A hand alike but for the names of the suits as another: the suits' rank sets, in order.
std::array<unsigned, 4> SuitSetsOf(const Hand& cards) {
  std::array<unsigned, 4> sets{};
  for (CardCode card : cards) {
    // One bit for each rank held in the suit.
    sets[static_cast<std::size_t>(SuitOf(card))] |= 1u << static_cast<int>(RankOf(card));
  }
  // Sorting forgets which suit is which: A♣ 2♣ 3♦ 4♦ 5♥ and A♠ 2♠ 3♥ 4♥ 5♣ get the same key.
  std::ranges::sort(sets, std::greater<>());
  return sets;
}

// Every hand of the deck falls in exactly one class, and each class holds as many deals as it says.
TEST(DealClasses, EveryDealOnceWithItsCount) {
  // Starts with the deals each class claims; the walk below takes one off for every real hand.
  std::map<std::array<unsigned, 4>, std::int32_t> deals_of;
  for (const DealClass& deal : DealClasses()) {
    const auto [where, added] = deals_of.emplace(SuitSetsOf(deal.cards), deal.deals);
    EXPECT_TRUE(added) << "a class twice";
  }
  EXPECT_EQ(deals_of.size(), 134459u);
  Hand hand{};
  for (hand[0] = 0; hand[0] < 52; ++hand[0])
    for (hand[1] = hand[0] + 1; hand[1] < 52; ++hand[1])
      for (hand[2] = hand[1] + 1; hand[2] < 52; ++hand[2])
        for (hand[3] = hand[2] + 1; hand[3] < 52; ++hand[3])
          for (hand[4] = hand[3] + 1; hand[4] < 52; ++hand[4]) --deals_of[SuitSetsOf(hand)];
  // A hand without a class would have added a new entry through operator[], so the size is checked
  // again.
  EXPECT_EQ(deals_of.size(), 134459u);
  // Above zero a class claims too many deals, below zero too few.
  EXPECT_TRUE(std::ranges::all_of(deals_of, [](const auto& entry) { return entry.second == 0; }));
}

TEST(Percent, RoundsToItsDecimals) {
  struct Case {
    std::int64_t part;
    std::int64_t whole;
    int decimals;
    const char* text;
  };
  // Halves go up: 1/8 is 12.5 % and gives 13. A part larger than the whole gives more than 100 %.
  const Case cases[] = {
      {1, 3, 4, "33.3333"},  {2, 3, 4, "66.6667"},
      {1, 8, 0, "13"},       {1, 80000, 4, "0.0013"},
      {39, 10, 2, "390.00"}, {1, 2000000, 4, "0.0001"},
      {0, 7, 2, "0.00"},     {6862418111, 1755922350, 4, "390.8156"},
  };
  for (const Case& c : cases) EXPECT_EQ(Percent(c.part, c.whole, c.decimals), c.text) << c.text;
}

std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// What the README and the manual page say of the machine's return under best play is what
// every deal played by its best hold gives.
TEST(MachineReturn, IsWhatTheReadmeAndTheManualPageSay) {
  const BestPlay best_play;
  const MachineReturn machine = MachineReturnOf(best_play, DealClasses());
  const std::string percent = Percent(machine.won, machine.bet, 4);
  const std::string exactly =
      "exactly " + std::to_string(machine.won) + "/" + std::to_string(machine.bet);
  // The directory is joined to the path as adjacent literals, so the macro has to be a string
  // literal.
  const std::string readme = Read(VORTANE_SOURCE_DIR "/README.md");
  const std::string manual = Read(VORTANE_SOURCE_DIR "/packaging/vortane.6.in");
  EXPECT_NE(readme.find("**" + percent + " %**"), std::string::npos) << percent;
  EXPECT_NE(readme.find(exactly), std::string::npos) << exactly;
  EXPECT_NE(manual.find(".B " + percent + " %\n"), std::string::npos) << percent;
  EXPECT_NE(manual.find(exactly), std::string::npos) << exactly;
  // Shares of final hands are measured against out_of, not against the bet as the return is.
  auto share = [&](HandResult hand) {
    return Percent(machine.final_hands[static_cast<std::size_t>(hand)], machine.out_of, 4) + " %";
  };
  for (int row = 0; row < kPaytableRows; ++row) {
    const std::string name(RowFor(row).spoken_name);
    const std::string line = share(RowFor(row).hand);
    EXPECT_NE(readme.find("| " + name + " | " + line + " |\n"), std::string::npos)
        << name << " " << line;
    EXPECT_NE(manual.find(".TP 18\n" + name + "\n" + line + "\n"), std::string::npos)
        << name << " " << line;
  }
  // No pair has no row in the paytable, so the loop above does not reach it.
  EXPECT_NE(readme.find("| no pair | " + share(HandResult::NoHand) + " |\n"), std::string::npos);
  EXPECT_NE(manual.find(".TP 18\nno pair\n" + share(HandResult::NoHand) + "\n"), std::string::npos);
}

}  // namespace
}  // namespace vortane
