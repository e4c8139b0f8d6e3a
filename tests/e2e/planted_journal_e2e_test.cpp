// Journals the editor did not write, planted in the saves folder: the start
// applies none of them, names each once, and every file stays byte for byte
// as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "platform/intent_journal.h"
#include "support/case_names.h"
#include "support/directory_snapshot.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

namespace layout = data::save_layout;
using fixtures::Bytes;

// The first record's name, as a save cut short would have left it: the new
// name in the file, the old one in the journal.
constexpr std::uint64_t kPlace = layout::record_offset(0) + data::record_layout::char_name;

class PlantedJournal : public testing::Test {
 protected:
  PlantedJournal() {
    dir_.make_directory("SAVES");
    fixtures::SavedGameFixture game = test_support::saved_game("The Lone Pilgrim", 2);
    game.characters[0].name = "Newname";
    // The second record lies past the count: outside the layout.
    game.character_count = 1;
    dir_.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
    game.game_name = "Elsewhere";
    dir_.write("OUTSIDE.SAV", fixtures::saved_game_bytes(game));
    dir_.write("SAVES/GHSAVE02.SAV", fixtures::saved_game_bytes(game));
    dir_.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
  }

  // A journal for the file at `path` (relative to the game directory) that
  // describes a save of `place` cut short once the new bytes were in.
  platform::IntentJournal cut_short_of(const std::string& path, std::uint64_t place = kPlace) const {
    struct stat status {};
    EXPECT_EQ(::stat((dir_.path() + path).c_str(), &status), 0);
    const Bytes now = fixtures::read_file(dir_.path() + path);
    platform::IntentJournal journal;
    journal.file_name = "GHSAVE01.SAV";
    journal.device = status.st_dev;
    journal.inode = status.st_ino;
    journal.file_size = static_cast<std::uint64_t>(status.st_size);
    const auto at = now.begin() + static_cast<std::ptrdiff_t>(place);
    journal.places.push_back({place, Bytes{'O', 'l', 'd', 0}, Bytes(at, at + 4)});
    return journal;
  }

  std::string journal_path() const { return dir_.path() + "SAVES/" + platform::journal_name("GHSAVE01.SAV"); }
  void plant(const platform::IntentJournal& journal) const {
    fixtures::write_file(journal_path(), platform::encode_journal(journal));
    ::chmod(journal_path().c_str(), 0600);
  }

  // Starts the editor, waits for `message`, and quits from the main menu
  // after one Escape: no second box.
  void start_and_quit(const std::string& message) const {
    TmuxOptions options;
    options.working_directory = dir_.path();
    options.command = {"sh", "-c", "\"$@\"; echo \"exit=$?\"; exec sleep 60", "sh", GRIMHOLT_EDITOR_BINARY};
    TmuxSession session(options);
    ASSERT_TRUE(session.wait_for_text(message)) << session.dump();
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();
    EXPECT_EQ(session.dump().find(message), std::string::npos) << session.dump();
    ASSERT_TRUE(press(session, {"q"}, "exit=0"));
  }

  fixtures::TempDir dir_;

 public:
  void plant_link_outside() {
    std::filesystem::remove(dir_.path() + "SAVES/GHSAVE01.SAV");
    std::filesystem::create_symlink("../OUTSIDE.SAV", dir_.path() + "SAVES/GHSAVE01.SAV");
    plant(cut_short_of("OUTSIDE.SAV"));
  }
  void plant_other_inode() { plant(cut_short_of("SAVES/GHSAVE02.SAV")); }
  void plant_outside_layout() { plant(cut_short_of("SAVES/GHSAVE01.SAV", layout::record_offset(1))); }
  void plant_made_up_bytes() {
    platform::IntentJournal journal = cut_short_of("SAVES/GHSAVE01.SAV");
    journal.places[0].new_bytes = {'M', 'a', 'd', 'e'};
    plant(journal);
  }
  void plant_owned_by(uid_t user, mode_t mode) {
    plant(cut_short_of("SAVES/GHSAVE01.SAV"));
    ASSERT_EQ(::chown(journal_path().c_str(), user, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(journal_path().c_str(), mode), 0);
  }
};

// Without a fault the journal the cases start from is applied: each case
// below is refused for its fault alone.
TEST_F(PlantedJournal, AJournalOfASaveCutShortIsApplied) {
  plant(cut_short_of("SAVES/GHSAVE01.SAV"));
  Bytes expected = fixtures::read_file(dir_.path() + "SAVES/GHSAVE01.SAV");
  std::copy_n("Old", 4, expected.begin() + static_cast<std::ptrdiff_t>(kPlace));
  start_and_quit("GHSAVE01.SAV is back as it was before its last save, which was cut short.");
  EXPECT_EQ(fixtures::read_file(dir_.path() + "SAVES/GHSAVE01.SAV"), expected);
  EXPECT_FALSE(std::filesystem::exists(journal_path()));
}

struct PlantCase {
  const char* what;
  std::function<void(PlantedJournal&)> plant;
  const char* message;
};

class PlantedJournals : public PlantedJournal, public testing::WithParamInterface<PlantCase> {};

TEST_P(PlantedJournals, IsNamedOnceAndNeverApplied) {
  if (std::string(GetParam().what) == "another owner" && ::geteuid() != 0) {
    GTEST_SKIP() << "giving a file to another user takes root";
  }
  GetParam().plant(*this);
  const test_support::DirectorySnapshot before = test_support::snapshot_of(dir_.path());
  start_and_quit(GetParam().message);
  EXPECT_EQ(test_support::snapshot_of(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, PlantedJournals,
    testing::Values(PlantCase{"a link leading outside", [](PlantedJournal& game) { game.plant_link_outside(); },
                              ".GHSAVE01.SAV.journal is not for a game in this folder - not applied."},
                    PlantCase{"another file's inode", [](PlantedJournal& game) { game.plant_other_inode(); },
                              ".GHSAVE01.SAV.journal does not fit GHSAVE01.SAV - both are left as they are."},
                    PlantCase{"places outside the layout", [](PlantedJournal& game) { game.plant_outside_layout(); },
                              ".GHSAVE01.SAV.journal goes outside the game's records - not applied."},
                    PlantCase{"bytes neither old nor new", [](PlantedJournal& game) { game.plant_made_up_bytes(); },
                              ".GHSAVE01.SAV.journal does not match GHSAVE01.SAV's bytes - not applied."},
                    PlantCase{"another owner", [](PlantedJournal& game) { game.plant_owned_by(65534, 0600); },
                              ".GHSAVE01.SAV.journal is another user's file - not applied."},
                    PlantCase{"group-writable", [](PlantedJournal& game) { game.plant_owned_by(::geteuid(), 0660); },
                              ".GHSAVE01.SAV.journal is writable by other users - not applied."}),
    test_support::NamedAfter<&PlantCase::what>{});

}  // namespace
}  // namespace e2e
