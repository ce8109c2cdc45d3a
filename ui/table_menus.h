#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "core/table_view.h"
#include "ui/help_dialog.h"
#include "ui/page_opening.h"
#include "ui/version_dialog.h"

namespace vortane {

// The commands of the menus that the table hands to the game or to the program's end.
enum class Command : std::uint8_t { NewGame, End };
// What an item does: a command, an option with its check mark, or a page.
using Choice = std::variant<Command, MenuItem, PageOpener>;

// An item as the game shows it, with its object name and the words a screen reader says for it.
struct MenuCommand {
  const char* caption;
  const char* name;
  const char* words;
  Choice choice;
};

struct TableMenu {
  const char* caption;
  const char* words;
  std::span<const MenuCommand> items;
};

inline constexpr auto kGameMenu = std::to_array<MenuCommand>({
    {"NEW_GAME(&N)", "MENU_NEW", "new game", Command::NewGame},
    {"END(&E)", "MENU_END", "end", Command::End},
});
inline constexpr auto kOptionsMenu = std::to_array<MenuCommand>({
    {"Sound_OFF", "Sound_OFF", "sound off", MenuItem::Sound_OFF},
    {"Count_OFF", "Count_OFF", "count off", MenuItem::Count_OFF},
});
// A new page is its own dialog and one line here.
inline constexpr auto kHelpMenu = std::to_array<MenuCommand>({
    {"POKERHELP(&P)", "MENU_POKERHELP", "poker help",
     [](const PageOpening& at) { OpenHelpDialog(at.table); }},
    {"VERSION(&V)", "MENU_VASION", "version",
     [](const PageOpening& at) { OpenVersionDialog(at.table, at.icon); }},
});

// The table's menu bar, from left to right.
inline constexpr std::array<TableMenu, 3> kTableMenus{{
    {"GAME(&G)", "game", kGameMenu},
    {"OPT(&O)", "options", kOptionsMenu},
    {"HELP(&H)", "help", kHelpMenu},
}};

// The item F1 chooses wherever the focus is on the table.
inline constexpr char kF1Item[] = "MENU_POKERHELP";

}  // namespace vortane
