/*
 * Drives the editor from a test by sending keys to a tmux session and waiting for the text that
 * answers them. The longer steps chain such waits, so the next menu key goes out only once the
 * screen it is meant for is up. The first wait that fails is returned at once with a dump of the
 * screen, and the keys after it are not sent.
 */
#include "e2e/editor_steps.h"

#include <string>

namespace e2e {
namespace {

// The dump is taken after the wait has given up. Pass a text the previous screen lacks, or the old
// screen could pass for the answer.
testing::AssertionResult shows(const TmuxSession& session, std::string_view text) {
  if (session.wait_for_text(text)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" on the screen:\n" << session.dump();
}

// The index counts from zero: 0 sends no Down, and 2 sends two, to reach the third row. Only the
// closing question is awaited, and it does not tell which row was taken.
testing::AssertionResult know_in_list(TmuxSession& session, std::string_view list_title, int index,
                                      std::string_view question) {
  if (auto list = press(session, {"y"}, list_title); !list) return list;
  for (int i = 0; i < index; ++i) session.send_keys({"Down"});
  return press(session, {"y"}, question);
}

}  // namespace

testing::AssertionResult load_proposed_game(TmuxSession& session, std::string_view status_text) {
  if (auto up = shows(session, "Load a saved game file."); !up) return up;
  session.send_keys({"l"});
  if (auto list = shows(session, "Cursor keys scroll"); !list) return list;
  session.send_keys({"Enter"});
  if (auto form = shows(session, "Name of saved game file to use"); !form) return form;
  session.send_keys({"Enter"});
  return shows(session, status_text);
}

testing::AssertionResult open_character_editor(TmuxSession& session) {
  session.send_keys({"e"});
  if (auto menu = shows(session, "Edit Characters."); !menu) return menu;
  session.send_keys({"c"});
  return shows(session, "Edit this character.");
}

// Success means only that the form opened and the keys were sent; a caller that needs the name on
// the screen has to wait for it.
testing::AssertionResult type_character_name(TmuxSession& session, std::string_view name) {
  if (auto form = press(session, {"e"}, "Press the F10 key to save"); !form) return form;
  session.send_keys({"F6"});
  session.send_text(name);
  return testing::AssertionSuccess();
}

testing::AssertionResult press(TmuxSession& session, std::initializer_list<std::string_view> keys,
                               std::string_view text) {
  session.send_keys(keys);
  return shows(session, text);
}

testing::AssertionResult accept_form(TmuxSession& session, std::string_view next_text) {
  if (auto question = press(session, {"F10"}, "Do you want to exit this form [y/n] ?"); !question) return question;
  return press(session, {"y"}, next_text);
}

testing::AssertionResult know_saint(TmuxSession& session, int index) {
  return know_in_list(session, "[ Saints ]", index, "Know this Saint?");
}

testing::AssertionResult know_formula(TmuxSession& session, int index) {
  return know_in_list(session, "[ Formulas ]", index, "Know this Formula?");
}

testing::AssertionResult leave_character_editor(TmuxSession& session) {
  if (auto menu = press(session, {"m"}, "Edit Characters."); !menu) return menu;
  return press(session, {"Escape"}, "Edit Characters or Party");
}

testing::AssertionResult open_print_to_file(TmuxSession& session, std::string_view print_key) {
  if (auto question = press(session, {print_key}, "Print to File or Printer (F/P)?"); !question) return question;
  return press(session, {"f"}, "[ Print To ]");
}

// The pane counts as dead once its own command has ended, so a shell that goes on to sleep after
// the editor would keep this waiting until it fails.
testing::AssertionResult pane_ends(const TmuxSession& session) {
  if (session.wait_until([&] { return session.format("#{pane_dead}") == "1"; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the program did not end:\n" << session.dump();
}

testing::AssertionResult quit(TmuxSession& session) {
  session.send_keys({"q"});
  return pane_ends(session);
}

}  // namespace e2e
