/*
 * Turns two tables of entries into the editor's menu tree and ties each entry to what it does. An
 * entry either runs a command through a closure, opens the Edit menu, or returns a menu result
 * directly. The closures hold references to one shared session, so a game loaded by one command is
 * the game the next one works on. Entries that may replace that game also redraw the status
 * window.
 */
#include "shell/menus.h"

#include <utility>

#include "commands/edit_characters.h"
#include "commands/edit_party.h"
#include "commands/load_game.h"
#include "commands/party_report.h"
#include "commands/run_command.h"
#include "commands/show_history.h"
#include "commands/transfer_party.h"
#include "data/program_state.h"
#include "kit/kit.h"
#include "screen/colour_roles.h"
#include "screen/menu_actions.h"
#include "screen/menu_table.h"
#include "screen/status_window.h"

namespace shell {
namespace {

constexpr int kMenuColour = screen::colour::box;
// Row, column, height, width: on the 25-row screen, rows 0 to 24, this is the whole bottom line.
constexpr kit::Rect kMessageLineRect{24, 0, 1, 80};
constexpr term::Key kHistoryKey = term::keys::f(9);

// A command of a menu: run through run_command, and its menu stays current
// when it ends.
kit::MenuAction command(commands::Session& session, commands::Command run) {
  // The closure owns `run`, because the parameter is gone by the time the item is chosen; the
  // session is only referred to.
  return [&session, run = std::move(run)](kit::Menu&) {
    commands::run_command(session, run);
    return kit::MenuResult::stay();
  };
}

// "Load  ", "Xfer  " and F9 can change the current game: once they are done the
// status window shows the one now current, or "None Selected" when the
// transfer has unloaded it.
kit::MenuAction changing_game(commands::Session& session, screen::StatusWindow& status, commands::Command run) {
  return [&session, &status, run = std::move(run)](kit::Menu&) {
    commands::run_command(session, run);
    // Read after the command has returned, so the line is the new game's; a command that changed
    // nothing just shows the same line again.
    status.show(session.state.current_game.display_line);
    return kit::MenuResult::stay();
  };
}

}  // namespace

ProgramMenus::ProgramMenus(kit::Kit& kit)
    : edit_menu(kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, kMenuColour,
                kit::Border::double_line),
      main_menu(kit, {9, 35, kit::kFitItems, kit::kFitItems}, kMenuColour, kit::Border::double_line) {}

void build_menus(ProgramMenus& menus, commands::Session& session, screen::StatusWindow& status) {
  // Labels are padded to the longest, "Characters" with 10 columns, so the items are equally wide.
  const screen::MenuEntry edit_entries[] = {
      {0, 0, "Characters", "Edit Characters.", command(session, commands::edit_characters)},
      {1, 0, "Party     ", "Edit Party information.", command(session, commands::edit_party)},
      {2, 0, "Main Menu ", "Return to Main Menu", screen::return_to_main},
  };
  menus.edit_menu.set_shadow(true);
  screen::add_entries(menus.edit_menu, edit_entries);

  session.kit.message_line().place(kMessageLineRect);

  // "Edit  " holds the address of the other menu, so `menus` must stay where it is while the main
  // menu is in use.
  const screen::MenuEntry main_entries[] = {
      {0, 0, "Load  ", "Load a saved game file.", changing_game(session, status, commands::load_game)},
      {1, 0, "Edit  ", "Edit Characters or Party in currently loaded saved game file.", &menus.edit_menu},
      {2, 0, "Report", "Print information for the current party.", command(session, commands::party_report)},
      {3, 0, "Xfer  ", "Transfer current party to another saved game.",
       changing_game(session, status, commands::transfer_party)},
      {4, 0, "Quit  ", "Quit program & return to DOS", screen::leave_menu},
  };
  menus.main_menu.set_shadow(true);
  // run_program shuts down once the main menu's run returns, so Escape must not end it; "Quit  "
  // is the entry for that.
  menus.main_menu.set_escape_closes(false);
  screen::add_entries(menus.main_menu, main_entries);
  // F9 has no row in the table, so its key is bound separately.
  menus.main_menu.add_key(kHistoryKey, "F9", "the loaded game's backups: put one back",
                          changing_game(session, status, commands::show_history));
}

}  // namespace shell
