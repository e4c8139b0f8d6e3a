#include "shell/print_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "data/catalogue.h"
#include "data/character_codec.h"
#include "fixtures/fixtures.h"
#include "reports/character_sheet.h"
#include "support/case_names.h"
#include "support/program_fixture.h"

namespace {

// A game directory with a catalogue and GHSAVE1.SAV, whose party is slot 1.
class PrintCommands : public test_support::ProgramTest {
 protected:
  PrintCommands() {
    game.party_slots = {1};
    game.characters = {{.name = "Anna", .age = 20}, {.name = "Bert", .age = 30}};
    dir.write("SAVES/GHSAVE1.SAV", fixtures::saved_game_bytes(game));
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  }

  fixtures::SavedGameFixture game;
  fixtures::CatalogueFixture catalogue{.items = {{"Rope"}}, .saints = {"St. Anne"}, .formulae = {"Sleep"}};
};

TEST_F(PrintCommands, SheetIsTheTextOfTheRecordInThatSlot) {
  const shell::CommandOutput output = shell::sheet_command(dir.path(), "ghsave1.sav", 0);
  EXPECT_EQ(output.status, 0);
  EXPECT_EQ(output.err, "");
  const auto loaded = data::parse_catalogue(fixtures::catalogue_bytes(catalogue), "GRIMHOLT.LST");
  data::EditBuffers anna;
  data::decode_character(fixtures::character_bytes(game.characters[0]), loaded->catalogue, anna);
  EXPECT_EQ(output.out, reports::character_sheet_text(anna, loaded->catalogue));
  EXPECT_NE(output.out.find("Anna"), std::string::npos);
}

TEST_F(PrintCommands, ReportHoldsThePartysSheetsOnly) {
  const shell::CommandOutput output = shell::report_command(dir.path(), "GHSAVE1.SAV");
  EXPECT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(output.out.rfind("GHSAVE1.SAV ", 0), 0u) << output.out;
  EXPECT_NE(output.out.find("Bert"), std::string::npos);
  EXPECT_EQ(output.out.find("Anna"), std::string::npos);
}

struct RefusalCase {
  const char* name;
  const char* save;
  int slot;
  bool report;
  const char* removed;  // a file taken away first, or ""
  std::string message;
  friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class PrintCommandRefusals : public PrintCommands, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintCommandRefusals, GiveTheScreensTextAndStatusOne) {
  const RefusalCase& c = GetParam();
  if (*c.removed != '\0') std::filesystem::remove(dir.path() + c.removed);
  game.party_slots = {};
  dir.write("SAVES/GHSAVE2.SAV", fixtures::saved_game_bytes(game));
  const shell::CommandOutput output =
      c.report ? shell::report_command(dir.path(), c.save) : shell::sheet_command(dir.path(), c.save, c.slot);
  EXPECT_EQ(output.status, shell::kExitRefused);
  EXPECT_EQ(output.out, "");
  EXPECT_EQ(output.err, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintCommandRefusals,
    testing::Values(RefusalCase{"no_catalogue", "GHSAVE1.SAV", 0, false, "GRIMHOLT.LST",
                                "GRIMHOLT.LST: No such file or directory\n"},
                    RefusalCase{"slot_not_held", "GHSAVE1.SAV", 2, false, "",
                                "GHSAVE1.SAV holds no whole character record in slot 2.\n"},
                    RefusalCase{"empty_party", "GHSAVE2.SAV", 0, true, "", "No characters found in party\n"},
                    RefusalCase{"not_a_file_name", "..", 0, true, "",
                                "\"..\" is not the name of a file in the saves directory.\n"}),
    test_support::NamedAfter<&RefusalCase::name>{});

}  // namespace
