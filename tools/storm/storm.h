#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tools/storm/desk.h"

namespace vortane::storm {

struct Tally {
  long actions = 0;
  long games = 0;
  long probes = 0;
  long stuck = 0;      // probes that found the table not answering
  long recovered = 0;  // of those, tables that answered again within the second bound
  long unended = 0;    // ENDs from the menu that did not end the game
  long died = 0;       // games that ended without END
  std::vector<std::string> findings;
};

// Set by SIGINT or SIGTERM: the storm stops after its current action and takes its desk down.
extern volatile std::sig_atomic_t stop_requested;

// Random keys, clicks, pages, options, END and a new start, as fast as a player's hand, on one
// desk; every so often the table is brought back to rest (pages closed, menus shut, the keyboard
// given to it) and asked to open its GAME menu. A table that does not is captured.
class Storm {
 public:
  Storm(Desk& desk, std::uint32_t seed, std::filesystem::path folder);
  void Run(long actions, Tally& tally);

 private:
  void Act(Tally& tally);
  // Empty if the table answered; else what did not come.
  std::string Probe();
  void Stuck(const std::string& why, Tally& tally);
  void End(Tally& tally);
  void Restart(Tally& tally);

  void Key(unsigned long keysym, const std::vector<unsigned long>& modifiers, const char* label);
  void ClickAt(testing::Point at, const char* label);
  void Rest(int most_ms);
  testing::Point OnFelt(int x_twips, int y_twips);
  testing::Point InsideOf(testing::Rect area);
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  Desk& desk_;
  std::minstd_rand random_;
  std::filesystem::path folder_;
  std::vector<XWindowId> at_rest_;  // the top-level windows of a table at rest
  int captures_ = 0;
};

}  // namespace vortane::storm
