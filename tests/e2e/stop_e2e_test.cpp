#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/terminal_kinds.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

namespace record_layout = data::record_layout;

// The state letter of /proc/PID/stat: 'T' for a stopped process.
char process_state(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t after_name = text.rfind(')');
  return after_name != std::string::npos && after_name + 2 < text.size() ? text[after_name + 2] : '?';
}

struct StopCase {
  const char* name;
  bool by_key;  // Ctrl-Z typed, else SIGTSTP sent to the editor
  friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }
};

class StopUnderAShell : public testing::TestWithParam<StopCase> {};

// The editor runs from an interactive bash with job control. Stopped in the
// middle of typing a name, it gives the terminal back to the shell; fg
// brings the whole screen back with the edit where it was, and the typing
// goes on to be saved.
TEST_P(StopUnderAShell, GivesTheTerminalBackAndFgGoesOnWithTheEdit) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  const std::string path =
      dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
  TmuxOptions options;
  options.working_directory = dir.path();
  options.environment = {{"PS1", "prompt$ "}, {"HISTFILE", "/dev/null"}};
  options.command = {"bash", "--norc", "--noprofile", "-i"};
  TmuxSession session(options);
  ASSERT_TRUE(session.wait_for_text("prompt$")) << session.dump();
  session.send_text(GRIMHOLT_EDITOR_BINARY);
  session.send_keys({"Enter"});
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(type_character_name(session, "Zed"));
  ASSERT_TRUE(session.wait_for_text("Zed ")) << session.dump();
  const CursorPosition typing_at = session.cursor();
  const auto editor_pid = session.child_pid();
  ASSERT_TRUE(editor_pid.has_value());
  const std::string mouse_taken = reports_mouse(default_term()) ? "1" : "0";
  EXPECT_EQ(session.format("#{mouse_any_flag}"), mouse_taken);

  if (GetParam().by_key) {
    session.send_keys({"C-z"});
  } else {
    ASSERT_EQ(kill(*editor_pid, SIGTSTP), 0);
  }
  ASSERT_TRUE(session.wait_for_text("Stopped")) << session.dump();
  ASSERT_TRUE(session.wait_until([&] { return process_state(*editor_pid) == 'T'; })) << process_state(*editor_pid);
  EXPECT_FALSE(session.alternate_screen());
  EXPECT_TRUE(session.cursor_visible());
  // The shell has the mouse back, and the editor takes it again after fg.
  EXPECT_EQ(session.format("#{mouse_any_flag}"), "0");
  if (has_alternate_screen(default_term())) {
    EXPECT_EQ(session.dump().find("Character Editor"), std::string::npos) << session.dump();
  }

  session.send_text("fg");
  ASSERT_TRUE(press(session, {"Enter"}, "Character Editor"));
  ASSERT_TRUE(session.wait_until([&] { return session.cursor() == typing_at; }))
      << session.cursor().row << "," << session.cursor().col << session.dump();
  EXPECT_EQ(session.alternate_screen(), has_alternate_screen(default_term()));
  EXPECT_NE(session.row(4).find("Zed "), std::string::npos) << session.dump();
  EXPECT_NE(session.dump().find("Press the F10 key to save"), std::string::npos) << session.dump();
  EXPECT_NE(session.dump().find("░░░"), std::string::npos) << session.dump();
  EXPECT_EQ(session.format("#{mouse_any_flag}"), mouse_taken);

  session.send_text("ek");
  ASSERT_TRUE(accept_form(session, "Edit this character."));
  EXPECT_NE(session.row(4).find("Zedek"), std::string::npos) << session.dump();
  ASSERT_TRUE(press(session, {"m"}, "Edit Characters."));
  session.send_keys({"Escape", "q"});
  ASSERT_TRUE(session.wait_until([&] { return !session.child_pid().has_value(); })) << session.dump();

  const fixtures::Bytes saved = fixtures::read_file(path);
  const auto name =
      saved.begin() + static_cast<std::ptrdiff_t>(data::save_layout::record_offset(0) + record_layout::char_name);
  fixtures::Bytes expected(record_layout::char_name_size, 0);
  const std::string typed = "Zedek";
  std::copy(typed.begin(), typed.end(), expected.begin());
  EXPECT_EQ(fixtures::Bytes(name, name + record_layout::char_name_size), expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, StopUnderAShell,
                         testing::Values(StopCase{"ctrl_z", true}, StopCase{"sigtstp", false}),
                         test_support::NamedAfter<&StopCase::name>{});

// Without job control (a shell that runs the program as part of its own
// orphaned process group) nobody could continue a stopped program, and the
// system does not stop it: Ctrl-Z gives the screen back and takes it again
// at once, and no key is lost.
TEST(StopWithoutJobControl, CtrlZLeavesTheProgramRunning) {
  TmuxOptions options;
  options.command = {"sh", "-c", "\"$0\"; echo \"exit=$?\"; exec sleep 60", GRIMHOLT_KIT_DEMO_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(session.wait_for_text("Press keys; q quits.")) << session.dump();
  session.send_keys({"C-z"});
  session.send_text("A");
  ASSERT_TRUE(session.wait_for_text("#1 key 0x041")) << session.dump();
  EXPECT_NE(session.dump().find("Kit Demo"), std::string::npos) << session.dump();
  session.send_keys({"q"});
  EXPECT_TRUE(session.wait_for_text("exit=0")) << session.dump();
}

}  // namespace
}  // namespace e2e
