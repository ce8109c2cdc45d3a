#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <variant>

#include "ui/table_menus.h"

namespace vortane {

// A page's item is printed by its object name, as the tests over every page name their cases.
inline void PrintTo(const MenuCommand* item, std::ostream* out) { *out << item->name; }

namespace testing {

// The items of the table's menus that open a page, in the menus' order, as the table registers
// them: a new page is tried by every test of the pages without a word more.
inline constexpr std::size_t kPageCount = [] {
  std::size_t count = 0;
  for (const TableMenu& menu : kTableMenus) {
    for (const MenuCommand& item : menu.items) {
      if (std::holds_alternative<PageOpener>(item.choice)) ++count;
    }
  }
  return count;
}();

inline constexpr std::array<const MenuCommand*, kPageCount> kPageItems = [] {
  std::array<const MenuCommand*, kPageCount> pages{};
  std::size_t next = 0;
  for (const TableMenu& menu : kTableMenus) {
    for (const MenuCommand& item : menu.items) {
      if (std::holds_alternative<PageOpener>(item.choice)) pages[next++] = &item;
    }
  }
  return pages;
}();

}  // namespace testing
}  // namespace vortane
