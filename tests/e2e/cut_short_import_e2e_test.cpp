// An import killed at its flush leaves the save written in part with its
// journal beside it. Every command of the command line that comes next puts
// the save back first, says so on standard error, and then works on the
// save as it was: its output is that of the untouched save.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_without_terminal.h"
#include "fixtures/fixtures.h"
#include "platform/intent_journal.h"
#include "support/case_names.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

constexpr const char* kPutBack = "GHSAVE01.SAV is back as it was before its last save, which was cut short.\n";

struct CommandCase {
  const char* what;
  std::vector<std::string> arguments;
};

class AfterACutShortImport : public testing::TestWithParam<CommandCase> {
 protected:
  // Two game directories alike: one whose import is cut short, one left
  // untouched to compare with.
  AfterACutShortImport() {
    for (const fixtures::TempDir* dir : {&cut_, &untouched_}) {
      dir->make_directory("SAVES");
      dir->write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
      fixtures::SavedGameFixture game = test_support::saved_game("The Lone Pilgrim", 2);
      game.party_values.florins = 100;
      game.characters[0].name = "Wendel";
      dir->write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
    }
    const Finished exported = editor(cut_, {"--export", "GHSAVE01.SAV", "-o", cut_.path() + "game.json"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    const fixtures::Bytes json = fixtures::read_file(cut_.path() + "game.json");
    std::string text(json.begin(), json.end());
    text.replace(text.find("\"florins\": 100"), 14, "\"florins\": 7");
    text.replace(text.find("\"Wendel\""), 8, "\"Konrad\"");
    for (const fixtures::TempDir* dir : {&cut_, &untouched_}) dir->write("edit.json", {text.begin(), text.end()});
    save_before_ = fixtures::read_file(game(cut_));

    // Killed as it enters the flush, after every place is written.
    const Finished killed = editor(cut_, {"--import", "GHSAVE01.SAV", cut_.path() + "edit.json"},
                                   {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fdatasync", "-e",
                                    "inject=fdatasync:signal=KILL:when=1"});
    EXPECT_NE(killed.status, 0);
    EXPECT_NE(fixtures::read_file(game(cut_)), save_before_);
    EXPECT_TRUE(std::filesystem::exists(journal(cut_)));
    // The same import, whole, makes the backup the cut one made.
    EXPECT_EQ(editor(untouched_, {"--import", "GHSAVE01.SAV", untouched_.path() + "edit.json"}).status, 0);
    EXPECT_NE(fixtures::read_file(game(untouched_)), save_before_);
    fixtures::write_file(game(untouched_), save_before_);
  }

  static std::string game(const fixtures::TempDir& dir) { return dir.path() + "SAVES/GHSAVE01.SAV"; }
  static std::string journal(const fixtures::TempDir& dir) {
    return dir.path() + "SAVES/" + platform::journal_name("GHSAVE01.SAV");
  }
  static Finished editor(const fixtures::TempDir& dir, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& wrapper = {}) {
    std::vector<std::string> command = wrapper;
    command.push_back(GRIMHOLT_EDITOR_BINARY);
    command.insert(command.end(), arguments.begin(), arguments.end());
    for (std::string& argument : command) {
      if (argument == "EDIT") argument = dir.path() + "edit.json";
    }
    return run_without_terminal(command, dir.path());
  }

  fixtures::TempDir cut_;
  fixtures::TempDir untouched_;
  fixtures::Bytes save_before_;
};

TEST_P(AfterACutShortImport, TheCommandPutsTheSaveBackFirst) {
  const Finished after_cut = editor(cut_, GetParam().arguments);
  const Finished on_untouched = editor(untouched_, GetParam().arguments);
  EXPECT_EQ(after_cut.status, on_untouched.status) << after_cut.err;
  EXPECT_EQ(after_cut.out, on_untouched.out);
  EXPECT_EQ(after_cut.err, std::string(GRIMHOLT_EDITOR_BINARY) + ": " + kPutBack + on_untouched.err);
  EXPECT_FALSE(std::filesystem::exists(journal(cut_)));
  EXPECT_EQ(fixtures::read_file(game(cut_)), fixtures::read_file(game(untouched_)));
  // Once put back, the next command has nothing to say about it.
  EXPECT_EQ(editor(cut_, GetParam().arguments).err.find(kPutBack), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(E2e, AfterACutShortImport,
                         testing::Values(CommandCase{"import", {"--import", "GHSAVE01.SAV", "EDIT"}},
                                         CommandCase{"restore", {"--restore", "GHSAVE01.SAV"}},
                                         CommandCase{"diff with the backup", {"--diff", "GHSAVE01.SAV"}},
                                         CommandCase{"report", {"--report", "GHSAVE01.SAV"}},
                                         CommandCase{"sheet", {"--sheet", "GHSAVE01.SAV", "0"}},
                                         CommandCase{"list", {"--list", "GHSAVE01.SAV"}},
                                         CommandCase{"export", {"--export", "GHSAVE01.SAV"}}),
                         test_support::NamedAfter<&CommandCase::what>{});

}  // namespace
}  // namespace e2e
