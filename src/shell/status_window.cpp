/*
 * Shows the current game's line in a bordered window, built anew on each call and kept in the
 * program state so that it stays open.
 */
#include "shell/status_window.h"

#include "screen/colour_roles.h"
#include "shell/program_state.h"

namespace shell {
namespace {

constexpr int kStatusColour = screen::colour::pop_up;
constexpr kit::Rect kStatusRect{18, 2, 3, 76};

}  // namespace

void show_status(ProgramState& state) {
  // The old window is hidden first because its replacement is constructed before the assignment
  // destroys it.
  if (state.status_window) state.status_window->hide();
  state.status_window = std::make_unique<kit::Window>(state.kit, kStatusRect, kStatusColour, kit::Border::single);
  kit::Window& window = *state.status_window;
  window.set_title("Current Adventure");
  window.set_title_colour(kStatusColour);
  window.set_shadow();
  window.show();
  window.write_centred(0, state.current_game.display_line, kStatusColour);
}

}  // namespace shell
