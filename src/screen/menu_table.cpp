/*
 * Turns table rows into items of a kit menu, choosing the add_item overload by what the row's
 * variant holds.
 */
#include "screen/menu_table.h"

#include <string>

namespace screen {

void add_entries(kit::Menu& menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) {
    if (kit::Menu* const* sub_menu = std::get_if<kit::Menu*>(&entry.does)) {
      // get_if points at the stored pointer, hence the two stars; the stored one must not be null.
      menu.add_item(entry.row, entry.col, std::string(entry.text), std::string(entry.help_line), **sub_menu);
    } else {
      menu.add_item(entry.row, entry.col, std::string(entry.text), std::string(entry.help_line),
                    std::get<kit::MenuAction>(entry.does));
    }
  }
}

}  // namespace screen
