#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/styled_screen.h"
#include "e2e/terminal_output.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"
#include "support/saved_games.h"

// The editor follows the locale's codeset: the bytes it writes are checked
// as the terminal gets them, and what is typed as the saved game keeps it.
namespace e2e {
namespace {

namespace record_layout = data::record_layout;

class LocaleTest : public testing::Test {
 protected:
  LocaleTest() {
    dir.make_directory("SAVES");
    path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes({}));
  }

  fixtures::TempDir dir;
  std::string path;
};

std::string glyphs(const StyledScreen& screen, int row, int col, int count) {
  std::string out;
  for (int c = col; c < col + count; ++c) out += screen.cell(row, c).glyph;
  return out;
}

class CLocale : public LocaleTest, public testing::WithParamInterface<const char*> {};

// The C locale, or one that is not installed: nothing but 7-bit bytes, the
// boxes and the shade from the terminal's line-drawing set (double lines as
// single ones).
TEST_P(CLocale, WritesOnlySevenBitBytesAndDrawsTheBoxes) {
  CopiedRun run(GRIMHOLT_EDITOR_BINARY, dir.path(), {}, {{"LC_ALL", GetParam()}});
  TmuxSession& session = run.session();
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  const StyledScreen main_menu(session.styled_capture());
  EXPECT_EQ(glyphs(main_menu, 0, 0, 3), "┌──");
  EXPECT_EQ(glyphs(main_menu, 1, 79, 1), "│");
  EXPECT_EQ(glyphs(main_menu, 5, 0, 3), "▒▒▒");
  EXPECT_EQ(glyphs(main_menu, 9, 35, 10), "┌────────┐") << session.dump();
  EXPECT_EQ(glyphs(main_menu, 10, 35, 10), "│ Load   │");
  EXPECT_EQ(glyphs(main_menu, 15, 35, 10), "└────────┘");
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"m"}, "Edit Characters."));
  ASSERT_TRUE(press(session, {"Escape", "q"}, "exit=0"));

  const std::string output = run.output();
  ASSERT_GT(output.size(), 1000u);
  const auto high = std::find_if(output.begin(), output.end(), [](char byte) { return (byte & 0x80) != 0; });
  EXPECT_EQ(high, output.end()) << "byte " << int{static_cast<unsigned char>(*high)} << " at "
                                << (high - output.begin());
}

INSTANTIATE_TEST_SUITE_P(Locales, CLocale, testing::Values("C", "POSIX", "xx_XX.UTF-8"),
                         [](const auto& param_info) { return test_support::identifier(param_info.param); });

// A Latin-1 locale: ä typed is read as its Latin-1 byte and saved as code
// page 437's; the screen shows it as 0xE4 and has no UTF-8 anywhere.
TEST_F(LocaleTest, LatinOneLocaleReadsAndWritesLatinOne) {
  const GeneratedLocale latin1("de_DE", "ISO-8859-1");
  CopiedRun run(GRIMHOLT_EDITOR_BINARY, dir.path(), {}, latin1.environment());
  TmuxSession& session = run.session();
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"e"}, "Press the F10 key to save"));
  session.send_keys({"F6"});
  session.send_bytes("B\xE4r");
  ASSERT_TRUE(accept_form(session, "Edit this character."));
  ASSERT_TRUE(press(session, {"m"}, "Edit Characters."));
  ASSERT_TRUE(press(session, {"Escape", "q"}, "exit=0"));

  const std::string output = run.output();
  EXPECT_NE(output.find('\xE4'), std::string::npos);
  for (const char* utf8 : {"\xC3\xA4", "\xE2\x94", "\xE2\x95", "\xE2\x96"}) {
    EXPECT_EQ(output.find(utf8), std::string::npos) << "UTF-8 lead " << int{static_cast<unsigned char>(utf8[0])};
  }
  const auto control = std::find_if(output.begin(), output.end(), [](char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value < 0xA0;
  });
  EXPECT_EQ(control, output.end()) << "byte " << int{static_cast<unsigned char>(*control)};

  const fixtures::Bytes saved = fixtures::read_file(path);
  const auto name = saved.begin() + static_cast<std::ptrdiff_t>(data::save_layout::record_offset(0) +
                                                                record_layout::char_name);
  fixtures::Bytes expected_name(record_layout::char_name_size, 0);
  expected_name[0] = 'B';
  expected_name[1] = 0x84;  // ä in code page 437
  expected_name[2] = 'r';
  EXPECT_EQ(fixtures::Bytes(name, name + record_layout::char_name_size), expected_name);
}

}  // namespace
}  // namespace e2e
