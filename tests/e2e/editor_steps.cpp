#include "e2e/editor_steps.h"

#include <string>

namespace e2e {
namespace {

testing::AssertionResult shows(const TmuxSession& session, std::string_view text) {
  if (session.wait_for_text(text)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" on the screen:\n" << session.dump();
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

}  // namespace e2e
