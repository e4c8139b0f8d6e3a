#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "e2e/tmux_session.h"

namespace e2e {

// The first steps most end-to-end tests take through the editor's menus.
// Each key waits for the screen that answers it; a failure carries the
// screen it stopped on.

// From start-up: Load, and Enter on the proposed game twice, until the
// status window shows `status_text`.
testing::AssertionResult load_proposed_game(TmuxSession& session, std::string_view status_text);
// From the main menu with a game loaded: Edit, Characters.
testing::AssertionResult open_character_editor(TmuxSession& session);

// From "Edit this character.": E, then F6 and `name` typed into the name
// field, the form left open.
testing::AssertionResult type_character_name(TmuxSession& session, std::string_view name);

// Presses `keys` (tmux names) and waits for `text` on the screen.
testing::AssertionResult press(TmuxSession& session, std::initializer_list<std::string_view> keys,
                               std::string_view text);
// F10 on a form, and Y to the question whether to exit it, until `next_text`
// shows.
testing::AssertionResult accept_form(TmuxSession& session, std::string_view next_text);
// From the question whether the character knows Saints (or Formulae): Y, down
// to the `index`th of the list, and Y on it, until the list asks whether to
// know it.
testing::AssertionResult know_saint(TmuxSession& session, int index);
testing::AssertionResult know_formula(TmuxSession& session, int index);
// From "Edit this character.": M back to the characters menu, Escape out to
// the main menu.
testing::AssertionResult leave_character_editor(TmuxSession& session);
// Presses `print_key` (P on a character, R on the main menu) and F, until
// the form asks for the file to print to.
testing::AssertionResult open_print_to_file(TmuxSession& session, std::string_view print_key);
// Waits until the program in the pane has ended.
testing::AssertionResult pane_ends(const TmuxSession& session);
// From the main menu: Q, until the program has ended.
testing::AssertionResult quit(TmuxSession& session);

}  // namespace e2e
