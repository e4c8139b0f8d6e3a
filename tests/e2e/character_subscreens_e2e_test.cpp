#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"

namespace e2e {
namespace {

namespace record_layout = data::record_layout;

// The first of the first `shown` flags that is not known.
int first_unknown(int shown, const std::function<bool(int)>& known) {
  for (int i = 0; i < shown; ++i) {
    if (!known(i)) return i;
  }
  ADD_FAILURE() << "every flag is known";
  return 0;
}

// In the first demo game, the first character gets a "Dunmere Sword" (the
// fourth item of the catalogue: code 3, extra 2, Wt 5, quality 60) by F2 in
// the first empty row of [ Items ], with a quantity of 12, and learns a
// saint and a formula it did not know; the three pop-ups and the character
// editor are accepted with F10 y. The record's equipment changes (its count,
// the new entry after the old ones, zeros after it), and the two flag
// bytes; nothing else in the file.
TEST(SubscreensEndToEnd, AddAnItemAndMarkASaintAndAFormula) {
  fixtures::TempDir dir;
  const std::string write_demo = std::string("'") + GRIMHOLT_WRITE_DEMO_GAMES_BINARY + "' '" + dir.path() + "'";
  ASSERT_EQ(std::system(write_demo.c_str()), 0);
  const std::string path = dir.path() + "SAVES/GHSAVE01.SAV";
  const fixtures::Bytes before = fixtures::read_file(path);
  const auto record_start = static_cast<std::ptrdiff_t>(data::save_layout::record_offset(0));
  const int items = before[static_cast<std::size_t>(record_start) + record_layout::equipment_count];
  ASSERT_LT(items, data::record_layout::equipment_entries);
  const auto record_byte = [&](std::size_t offset) { return before[static_cast<std::size_t>(record_start) + offset]; };
  // Of the demo catalogue's 30 saints and 16 formulae; not the last, so that
  // the list's cursor moves on after the Y.
  const int saint = first_unknown(29, [&](int s) {
    return (record_byte(record_layout::saint_bits + static_cast<std::size_t>(s / 8)) & (0x80 >> (s % 8))) != 0;
  });
  const int formula = first_unknown(15, [&](int f) {
    return (record_byte(record_layout::formula_bits + static_cast<std::size_t>(f / 3)) & (1 << (f % 3))) != 0;
  });

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"e"}, "Press the F10 key to save"));

  // "Equipment: " is two fields before the last.
  ASSERT_TRUE(press(session, {"C-End", "BTab", "BTab"}, "Character's Equipment."));
  ASSERT_TRUE(press(session, {"y"}, "[ Items ]"));
  for (int i = 0; i < items; ++i) session.send_keys({"Down"});
  ASSERT_TRUE(press(session, {"F2"}, "Cursor keys scroll"));
  ASSERT_TRUE(press(session, {"Down", "Down", "Down", "Enter", "Tab"}, "Item Quantity."));
  // The grid shows ten rows from screen row 7 and scrolls to the new one.
  const int new_row = 7 + std::min(items, 9);
  EXPECT_NE(session.row(new_row).find("Dunmere Sword          1  60    5"), std::string::npos) << session.dump();
  session.send_keys({"F6"});
  session.send_text("12");
  ASSERT_TRUE(press(session, {"Tab"}, "Item Quality."));
  ASSERT_TRUE(accept_form(session, "Character's Saints."));

  ASSERT_TRUE(know_saint(session, saint));
  ASSERT_TRUE(accept_form(session, "Character's Formulae."));
  ASSERT_TRUE(know_formula(session, formula));
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  session.send_keys({"y"});
  ASSERT_TRUE(session.wait_until([&] { return session.dump().find("[ Formulas ]") == std::string::npos; }))
      << session.dump();

  ASSERT_TRUE(accept_form(session, "Edit this character."));
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));

  fixtures::Bytes expected = before;
  const auto record = expected.begin() + record_start;
  record[record_layout::equipment_count] = static_cast<std::uint8_t>(items + 1);
  const auto added = record + static_cast<std::ptrdiff_t>(record_layout::equipment_entry(items));
  const std::uint8_t sword[record_layout::equipment_entry_size] = {3, 0, 2, 60, 12, 5};
  std::copy(std::begin(sword), std::end(sword), added);
  std::fill(added + record_layout::equipment_entry_size,
            record + static_cast<std::ptrdiff_t>(record_layout::equipment_entry(record_layout::equipment_entries)), 0);
  record[static_cast<std::ptrdiff_t>(record_layout::saint_bits) + saint / 8] |=
      static_cast<std::uint8_t>(0x80 >> (saint % 8));
  record[static_cast<std::ptrdiff_t>(record_layout::formula_bits) + formula / 3] |=
      static_cast<std::uint8_t>(1 << (formula % 3));
  EXPECT_EQ(fixtures::read_file(path), expected);
}

}  // namespace
}  // namespace e2e
