#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "kit/menu.h"

namespace screen {

// One item of a menu as a row of its table: where it stands in the menu's
// text area, its text and help line, and what it does: an action, or a
// sub-menu that opens below it (and must outlive every run of the menu).
struct MenuEntry {
  int row;
  int col;
  std::string_view text;
  std::string_view help_line;
  std::variant<kit::MenuAction, kit::Menu*> does;
};

// Adds the entries to `menu` in table order.
void add_entries(kit::Menu& menu, std::span<const MenuEntry> entries);

}  // namespace screen
