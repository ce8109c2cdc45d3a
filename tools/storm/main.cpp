// A storm of random play on the built game under several window managers, with a slow key
// listener on the accessibility bus: keys, clicks, pages, options, END and a new start. Where the
// table stops answering, it writes down what the desktop and the game showed. See
// docs/building.md.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/storm/desk.h"
#include "tools/storm/slow_key_listener.h"
#include "tools/storm/storm.h"

namespace {

using vortane::testing::WindowManager;

// Every window manager that --window-managers accepts, in the order in which the usage text lists
// them; a run without that option takes only the four named in main.
constexpr WindowManager kWindowManagers[] = {
    WindowManager::Openbox, WindowManager::Fluxbox,     WindowManager::KWin,
    WindowManager::Twm,     WindowManager::I3,          WindowManager::Mutter,
    WindowManager::Xfwm4,   WindowManager::WindowMaker, WindowManager::Absent};

// "openbox", "windowmaker": the fixture's name without its "Under"; "none" without one.
std::string ShortName(WindowManager window_manager) {
  if (window_manager == WindowManager::Absent) return "none";
  std::string name = vortane::testing::NameOf(window_manager).substr(5);
  // The cast to unsigned char comes first because std::tolower is undefined for a negative char.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Keeps the order and the repeats of the list, so "twm,twm" gives two desks. An empty list, an
// unknown name or an empty item, as in "twm,,i3", gives an empty result, which main answers with
// the usage text.
std::vector<WindowManager> Chosen(const std::string& list) {
  std::vector<WindowManager> chosen;
  std::istringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    const auto* known = std::find_if(std::begin(kWindowManagers), std::end(kWindowManagers),
                                     [&](WindowManager each) { return ShortName(each) == name; });
    if (known == std::end(kWindowManagers)) return {};
    chosen.push_back(*known);
  }
  return chosen;
}

int Usage() {
  std::cerr << "usage: vortane-storm [--window-managers openbox,fluxbox,...] [--actions N]\n"
               "                     [--seed N] [--listener-delay MS] [--out FOLDER]\n"
               "window managers:";
  for (const WindowManager window_manager : kWindowManagers)
    std::cerr << ' ' << ShortName(window_manager);
  std::cerr << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The program is also run as its own helper, with the arguments tested here. These forms must be
  // met before the options are read, where they would end in the usage text.
  if (arguments.size() == 2 && arguments[0] == "--slow-key-listener") {
    return vortane::storm::RunSlowKeyListener(std::stoi(arguments[1]));
  }
  if (arguments.size() == 1 && arguments[0] == "--accessible-tree") {
    return vortane::storm::WriteAccessibleTree();
  }
  std::string managers = "openbox,fluxbox,twm,i3";
  long actions = 2000;
  unsigned seed = 1;
  int listener_delay = 60;
  std::filesystem::path out = "storm-out";
  // Options are read in pairs. With three arguments the loop takes the first two and stops at i =
  // 2; the test for an odd count below then refuses the one left over.
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const std::string& value = arguments[i + 1];
    if (arguments[i] == "--window-managers") {
      managers = value;
    } else if (arguments[i] == "--actions") {
      actions = std::stol(value);
    } else if (arguments[i] == "--seed") {
      seed = static_cast<unsigned>(std::stoul(value));
    } else if (arguments[i] == "--listener-delay") {
      listener_delay = std::stoi(value);
    } else if (arguments[i] == "--out") {
      out = value;
    } else {
      return Usage();
    }
  }
  if (arguments.size() % 2 != 0 || Chosen(managers).empty()) return Usage();
  // The handler only sets a flag, which Storm::Run and the loop below read between steps, so the
  // desk is still taken down by its destructor.
  for (const int signal : {SIGINT, SIGTERM}) {
    std::signal(signal, [](int) { vortane::storm::stop_requested = 1; });
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  long stuck = 0;
  for (const WindowManager window_manager : Chosen(managers)) {
    if (vortane::storm::stop_requested != 0) break;
    vortane::storm::Desk desk(window_manager, self, listener_delay);
    if (!desk.key_listener || !desk.StartGame()) {
      std::cout << ShortName(window_manager) << ": no desk (bus, listener or game did not start)\n";
      continue;
    }
    vortane::storm::Tally tally;
    // Only a desk that started uses up a seed: with --seed 1 and three started desks, the third
    // storm has seed 3.
    vortane::storm::Storm storm(desk, seed++, out);
    storm.Run(actions, tally);
    desk.vortane->Process().Stop();
    // Tally counts new starts, so the first game is added here.
    std::cout << ShortName(window_manager) << ": " << tally.actions << " actions, "
              << tally.games + 1 << " games, " << tally.probes << " probes, " << tally.stuck
              << " stuck (" << tally.recovered << " answered again), " << tally.unended
              << " ENDs that did not end, " << tally.died << " games that ended by themselves; "
              << "the slow listener " << desk.KeysHeard() << std::endl;
    // Tables that answered again are taken off: 3 stuck, 2 recovered and 1 died add 2. An END that
    // did not end is already among the stuck, so it is not added again.
    stuck += tally.stuck - tally.recovered + tally.died;
  }
  return stuck == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
