/*
 * Puts the form of yes/no fields through the same tests for both lists, once with each ListCase. A
 * test fills the catalogue with as many names as it needs, sets flags in the edit buffers, queues
 * keys and probes, and then calls run(), which returns when the form or its message is closed. The
 * form works on the same flag bytes that flags() shows, so what it stored is read back there.
 * Flags past the last name have no field and must stay as they are.
 */
#include "editors/known_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "character_editor_fixture.h"
#include "data/save_layout.h"
#include "kit/colour_roles.h"
#include "platform/fixed_text.h"
#include "screen/colour_roles.h"
#include "support/case_names.h"

namespace editors_test {
namespace {

namespace keys = term::keys;

// The geometry each list must have on the screen.
struct ListCase {
  const char* name;
  const editors::KnownList* list;
  int left;       // the window's left column
  int right;      // its right column
  int field_col;  // the yes/no fields' screen column
  int title_col;
  const char* noun;  // the names are "<noun> 00" and on
  const char* title;
  const char* help_line;
  const char* no_names_text;
  friend void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }
};

// Titles are centred, rounded to the left: the saints window is 29 columns wide and its title 10,
// so the title starts at 24 + 9 = 33; for the formulae it is 18 + 12 = 30.
const ListCase list_cases[] = {
    {"saints", &editors::saints_list, 24, 52, 49, 33, "Saint", "[ Saints ]", "Know this Saint?",
     "GRIMHOLT.LST lists no saints."},
    {"formulae", &editors::formulae_list, 18, 53, 51, 30, "Formula", "[ Formulas ]", "Know this Formula?",
     "GRIMHOLT.LST lists no formulae."},
};

class KnownList : public test_support::ProgramTest, public testing::WithParamInterface<ListCase> {
 protected:
  static std::string name(int i) { return std::string(GetParam().noun) + (i < 10 ? " 0" : " ") + std::to_string(i); }

  // A catalogue of `count` names of the list's kind.
  void name_count(int count) {
    // A pointer to member in the list tells which of the catalogue's vectors holds its names, so
    // one helper serves both lists.
    std::vector<std::string>& names = catalogue.*GetParam().list->names.names;
    names.clear();
    for (int i = 0; i < count; ++i) {
      names.push_back(platform::blank_padded(name(i), static_cast<std::size_t>(GetParam().list->names.name_width)));
    }
  }

  std::span<std::uint8_t> flags() { return GetParam().list->flags(buffers); }
  void run() { editors::run_known_list(kit, catalogue, buffers, *GetParam().list); }

  data::Catalogue catalogue;
  data::EditBuffers buffers;
};

TEST_P(KnownList, ShowsOneYesNoFieldPerNameInItsWindow) {
  const ListCase& c = GetParam();
  name_count(3);
  flags()[0] = 1;
  // Read before run(), because the form switches this role's colour while it is open; the probe
  // has to ask for it again.
  const std::uint8_t usual_field = kit.colours().attr(kit::colour::field);
  const std::uint8_t pop_up = kit.colours().attr(screen::colour::pop_up);
  const std::uint8_t shadow = kit.colours().attr(kit::colour::shadow);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.cell(5, c.left), (term::Cell{0xC9, pop_up})) << t.dump();
    EXPECT_EQ(t.cell(17, c.right), (term::Cell{0xBC, pop_up}));
    EXPECT_EQ(t.cell(18, c.left + 2).attr, shadow);
    EXPECT_EQ(t.cell(10, c.right + 1).attr, shadow);
    EXPECT_EQ(t.text(5, c.title_col, static_cast<int>(std::string(c.title).size())), c.title);
    EXPECT_EQ(t.cell(5, c.title_col).attr, pop_up);
    EXPECT_EQ(t.text(6, c.left + 2, static_cast<int>(name(0).size())), name(0));
    EXPECT_EQ(t.cell(6, c.left + 1).attr, pop_up) << "labels in the form's colour";
    EXPECT_EQ(t.cell(6, c.field_col).ch, 'Y');
    EXPECT_EQ(t.cell(7, c.field_col), (term::Cell{'N', kit.colours().attr(kit::colour::field)}));
    EXPECT_NE(kit.colours().attr(kit::colour::field), usual_field) << "colour 8 switched while open";
    // Three names fill rows 6 to 8, so row 9 is the first that must be blank.
    EXPECT_EQ(t.text(9, c.left + 1, c.right - c.left - 1),
              std::string(static_cast<std::size_t>(c.right - c.left - 1), ' '))
        << "no field past the names";
    EXPECT_EQ(t.text(24, 0, 20).substr(0, std::string(c.help_line).size()), c.help_line);
  });
  terminal.type({keys::escape, letter('y')});
  run();
  EXPECT_EQ(kit.colours().attr(kit::colour::field), usual_field) << "colour 8 back";
}

TEST_P(KnownList, PageScrollsToTheLastField) {
  const ListCase& c = GetParam();
  name_count(20);
  flags()[19] = 1;
  // Rows 6 to 16 show eleven names; with field 19 on the last of them, field 9 is on the first.
  for (int i = 0; i < 19; ++i) terminal.type(keys::down);
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_EQ(t.text(16, c.left + 2, static_cast<int>(name(19).size())), name(19)) << t.dump();
    EXPECT_EQ(t.cell(16, c.field_col).ch, 'Y');
    EXPECT_EQ(t.text(6, c.left + 2, static_cast<int>(name(9).size())), name(9));
    EXPECT_EQ(t.cursor().row, 16);
    EXPECT_EQ(t.cursor().col, c.field_col);
  });
  terminal.type({keys::escape, letter('y')});
  run();
}

// Accepted, the fields typed into change their flags; flags past the names
// stay as they were, accepted or not.
TEST_P(KnownList, AcceptStoresTheShownFlagsOnly) {
  name_count(3);
  std::span<std::uint8_t> all = flags();
  all[0] = 1;
  // Sets every second flag past the names, so that both a wrong set and a wrong clear would show.
  for (std::size_t i = 3; i < all.size(); i += 2) all[i] = 1;
  const std::vector<std::uint8_t> before(all.begin(), all.end());
  // A typed letter fills its field and moves on, so the y lands in field 1 without a Tab between.
  terminal.type({letter('n'), letter('y'), keys::f10, letter('y')});
  run();
  std::vector<std::uint8_t> expected = before;
  expected[0] = 0;
  expected[1] = 1;
  EXPECT_EQ(std::vector<std::uint8_t>(all.begin(), all.end()), expected);
}

TEST_P(KnownList, EscapeLeavesEveryFlagAsItWas) {
  name_count(5);
  std::span<std::uint8_t> all = flags();
  all[2] = 1;
  all[7] = 1;
  const std::vector<std::uint8_t> before(all.begin(), all.end());
  // Fields 0 to 3 are all turned round, from 0, 0, 1, 0 to 1, 1, 0, 1, before Escape. Flag 7 lies
  // past the five names.
  terminal.type({letter('y'), letter('y'), letter('n'), letter('y'), keys::escape, letter('y')});
  run();
  EXPECT_EQ(std::vector<std::uint8_t>(all.begin(), all.end()), before);
}

// A catalogue without names of the list's kind gives a message, not a form
// without fields; nothing changes, the colours neither.
TEST_P(KnownList, WithoutNamesOnlyAMessageShows) {
  name_count(0);
  flags()[0] = 1;
  const std::uint8_t usual_field = kit.colours().attr(kit::colour::field);
  const std::string expected = GetParam().no_names_text;
  terminal.probe([&](const test_support::ScriptedTerminal& t) {
    EXPECT_NE(t.row_text(9).find(expected), std::string::npos) << t.dump();
    EXPECT_NE(t.row_text(10).find("Press ESCape to Continue...."), std::string::npos);
    EXPECT_EQ(kit.colours().attr(kit::colour::field), usual_field);
    EXPECT_EQ(t.text(5, GetParam().left, 2), "  ") << "no window";
  });
  // One Escape closes the message; there is no form that would ask for a y.
  terminal.type(keys::escape);
  run();
  EXPECT_EQ(flags()[0], 1);
}

// The name member becomes the test's suffix, so it must differ between cases and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, KnownList, testing::ValuesIn(list_cases), test_support::NamedAfter<&ListCase::name>{});

}  // namespace
}  // namespace editors_test
