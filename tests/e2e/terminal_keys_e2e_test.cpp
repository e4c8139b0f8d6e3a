#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/saved_games.h"

// The keys some terminals keep for themselves or name their own way, through
// the editor: Alt with a digit for the function keys, st's Ctrl-End and
// rxvt's Shift-F3.
namespace e2e {
namespace {

class TerminalKeys : public testing::Test {
 protected:
  TerminalKeys() {
    dir.make_directory("SAVES");
    fixtures::SavedGameFixture game = test_support::saved_game("The Lone Pilgrim", 1);
    game.characters[0].name = "Anselm";
    path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
    fixtures::CatalogueFixture catalogue;
    catalogue.items = {{"Ashwood Staff"}};
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
    before = fixtures::read_file(path);
  }

  TmuxOptions editor(const std::string& term = default_term()) const {
    TmuxOptions options;
    options.working_directory = dir.path();
    options.term = term;
    options.command = {GRIMHOLT_EDITOR_BINARY};
    return options;
  }

  fixtures::TempDir dir;
  std::string path;
  fixtures::Bytes before;
};

constexpr const char* kAltDigits = "Alt+0 does what F10 does, Alt+1 to Alt+9 what F1 to F9 do.";

// Alt+1 is F1 in a menu, a choice list and a form, and the help says so;
// Alt+0 is F10, which accepts the form.
TEST_F(TerminalKeys, AltOneShowsTheKeyHelpAndAltZeroAcceptsTheForm) {
  TmuxSession session(editor());
  ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();
  ASSERT_TRUE(press(session, {"M-1"}, "choose its item"));
  EXPECT_TRUE(session.wait_for_text(kAltDigits)) << session.dump();
  ASSERT_TRUE(press(session, {"Escape"}, "Load a saved game file."));
  ASSERT_TRUE(press(session, {"l"}, "Cursor keys scroll"));
  ASSERT_TRUE(press(session, {"M-1"}, "go to the row that begins so"));
  EXPECT_TRUE(session.wait_for_text(kAltDigits)) << session.dump();
  ASSERT_TRUE(press(session, {"Escape", "Enter"}, "Name of saved game file to use"));
  ASSERT_TRUE(press(session, {"Enter"}, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));

  ASSERT_TRUE(press(session, {"e"}, "Press the F10 key to save"));
  ASSERT_TRUE(press(session, {"M-1"}, "F10 (Alt+0)             accept the form"));
  ASSERT_TRUE(press(session, {"Escape"}, "Press the F10 key to save"));
  session.send_keys({"F6"});
  session.send_text("Zed");
  ASSERT_TRUE(press(session, {"M-0"}, "Do you want to exit this form [y/n] ?"));
  ASSERT_TRUE(press(session, {"y"}, "Edit this character."));
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));

  fixtures::Bytes expected = before;
  const std::string name = "Zed";
  const auto record = expected.begin() + static_cast<std::ptrdiff_t>(data::save_layout::record_offset(0));
  std::fill_n(record + data::record_layout::char_name, data::record_layout::char_name_size, 0);
  std::copy(name.begin(), name.end(), record + data::record_layout::char_name);
  EXPECT_EQ(fixtures::read_file(path), expected);
}

// st sends Ctrl-End as ESC [ 1 ; 5 F, which its description names only as
// the key that clears to the end of the screen.
TEST_F(TerminalKeys, UnderStCtrlEndGoesToTheLastItem) {
  TmuxSession session(editor("st-256color"));
  ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();
  session.send_bytes("\033[1;5F");
  ASSERT_TRUE(session.wait_for_text("Quit program & return to DOS")) << session.dump();
  session.send_bytes("\033[1;5H");
  ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();
  ASSERT_TRUE(quit(session));
}

// rxvt sends Shift-F3 as its F13, ESC [ 25 ~; the field gets its value back
// and accepting the form leaves the file as it was.
TEST_F(TerminalKeys, UnderRxvtShiftF3PutsAChangedFieldBack) {
  TmuxSession session(editor("rxvt-unicode-256color"));
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"e"}, "Press the F10 key to save"));
  session.send_keys({"F6"});
  session.send_text("Zed");
  ASSERT_TRUE(session.wait_for_text("Zed")) << session.dump();
  session.send_bytes("\033[25~");
  ASSERT_TRUE(session.wait_until([&] { return session.row(4).find("Anselm") != std::string::npos; })) << session.dump();
  EXPECT_EQ(session.dump().find("Zed"), std::string::npos) << session.dump();
  ASSERT_TRUE(accept_form(session, "Edit this character."));
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));
  EXPECT_EQ(fixtures::read_file(path), before);
}

}  // namespace
}  // namespace e2e
