#include "shell/menus.h"

#include "editors/character_editor.h"
#include "editors/party_editor.h"
#include "kit/kit.h"
#include "reports/party_report.h"
#include "reports/party_transfer.h"
#include "reports/print_character.h"
#include "screen/colour_roles.h"
#include "screen/menu_actions.h"
#include "shell/game_selection_screen.h"

namespace shell {
namespace {

constexpr int kMenuColour = screen::colour::box;
constexpr kit::Rect kMessageLineRect{24, 0, 1, 80};

// Every command leaves its menu current when it ends.
kit::MenuAction staying(std::function<void()> command) {
  return [command = std::move(command)](kit::Menu&) {
    command();
    return kit::MenuResult::stay();
  };
}

void build_edit_menu(kit::Menu& menu, kit::Kit& kit, data::ProgramState& state, platform::Printer& printer) {
  menu.set_shadow(true);
  menu.add_item(0, 0, "Characters", "Edit Characters.", staying([&kit, &state, &printer] {
                  editors::CharacterSubscreens subscreens = editors::program_subscreens(kit, state);
                  subscreens.print = [&kit, &state, &printer] { reports::print_character(kit, state, printer); };
                  editors::character_editor(kit, state, subscreens);
                }));
  menu.add_item(1, 0, "Party     ", "Edit Party information.",
                staying([&kit, &state] { editors::party_editor(kit, state); }));
  menu.add_item(2, 0, "Main Menu ", "Return to Main Menu", screen::return_to_main);
}

void build_main_menu(kit::Menu& menu, kit::Menu& edit_menu, kit::Kit& kit, data::ProgramState& state,
                     screen::StatusWindow& status, platform::Printer& printer) {
  menu.set_shadow(true);
  menu.set_escape_closes(false);
  menu.add_item(0, 0, "Load  ", "Load a saved game file.",
                staying([&kit, &state, &status] { load_command(kit, state, status); }));
  menu.add_item(1, 0, "Edit  ", "Edit Characters or Party in currently loaded saved game file.", edit_menu);
  menu.add_item(2, 0, "Report", "Print information for the current party.",
                staying([&kit, &state, &printer] { reports::party_report(kit, state, printer); }));
  menu.add_item(3, 0, "Xfer  ", "Transfer current party to another saved game.",
                staying([&kit, &state] { reports::transfer_party(kit, state); }));
  menu.add_item(4, 0, "Quit  ", "Quit program & return to DOS", screen::leave_menu);
}

}  // namespace

ProgramMenus::ProgramMenus(kit::Kit& kit)
    : edit_menu(kit, {kit::kPullDown, kit::kPullDown, kit::kFitItems, kit::kFitItems}, kMenuColour,
                kit::Border::double_line),
      main_menu(kit, {9, 35, kit::kFitItems, kit::kFitItems}, kMenuColour, kit::Border::double_line) {}

void build_menus(ProgramMenus& menus, kit::Kit& kit, data::ProgramState& state, screen::StatusWindow& status,
                 platform::Printer& printer) {
  build_edit_menu(menus.edit_menu, kit, state, printer);
  kit.message_line().place(kMessageLineRect);
  build_main_menu(menus.main_menu, menus.edit_menu, kit, state, status, printer);
}

}  // namespace shell
