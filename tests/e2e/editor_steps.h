#pragma once

#include <gtest/gtest.h>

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

}  // namespace e2e
