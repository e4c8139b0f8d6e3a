#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/save_layout.h"
#include "e2e/editor_steps.h"
#include "e2e/run_without_terminal.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace e2e {
namespace {

namespace layout = data::save_layout;
namespace record = data::record_layout;

fixtures::CharacterFixture named(const std::string& name, int age) {
  fixtures::CharacterFixture c;
  c.name = name;
  c.age = age;
  for (std::size_t i = 0; i < c.scores.size(); ++i) c.scores[i] = 10 + static_cast<int>(i);
  return c;
}

constexpr std::uint64_t kAge = layout::record_offset(0) + record::age;

// A game directory with one saved game, the editor running on it in tmux,
// and the stand-in for the game writing into that save beside it.
class FollowTheGame : public testing::Test {
 protected:
  FollowTheGame() {
    dir.make_directory("SAVES");
    fixtures::SavedGameFixture game;
    game.game_name = "Pilgrims";
    game.party_slots = {0};
    game.characters = {named("Anselm", 30), named("Berthold", 40)};
    game.characters[0].equipment = {{0, 0, 30, 5, 1}};
    path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
    dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
  }

  TmuxOptions editor() const {
    TmuxOptions options;
    options.working_directory = dir.path();
    options.command = {GRIMHOLT_EDITOR_BINARY};
    return options;
  }

  // The game writes `changes` (offset, byte) into the save, `how` it does:
  // "in-place", "rename" or "delete".
  testing::AssertionResult game_writes(const std::string& how,
                                       const std::vector<std::pair<std::uint64_t, int>>& changes = {}) {
    std::vector<std::string> command = {GRIMHOLT_STAND_IN_GAME_BINARY, how, path};
    for (const auto& [offset, byte] : changes) command.push_back(std::to_string(offset) + "=" + std::to_string(byte));
    const Finished finished = run_without_terminal(command, dir.path());
    if (finished.status == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the stand-in for the game failed: " << finished.err;
  }

  fixtures::TempDir dir;
  std::string path;
};

struct WriteCase {
  const char* name;
  const char* how;
};
constexpr WriteCase kWrites[] = {{"in_place", "in-place"}, {"by_rename", "rename"}};

class FollowTheGameWrite : public FollowTheGame, public testing::WithParamInterface<WriteCase> {};

// No edit open: loaded again at once, the status window shows the game's
// new name, the message line says so until the next key.
TEST_P(FollowTheGameWrite, NoEditOpen) {
  TmuxSession session(editor());
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV Pilgrims"));
  ASSERT_TRUE(game_writes(GetParam().how, {{layout::game_name, 'W'}}));
  ASSERT_TRUE(session.wait_for_text("GHSAVE01.SAV Wilgrims")) << session.dump();
  ASSERT_TRUE(session.wait_for_text("GHSAVE01.SAV was changed by another program - loaded again.")) << session.dump();
  ASSERT_TRUE(press(session, {"Down"}, "Edit Characters or Party"));
  EXPECT_EQ(session.row(24).find("changed by another program"), std::string::npos) << session.dump();
  ASSERT_TRUE(quit(session));
}

// A form open with nothing typed shows the new values; a save from it then
// goes into the file as the game left it, whichever way it wrote.
TEST_P(FollowTheGameWrite, AFormOpenWithNothingTyped) {
  TmuxSession session(editor());
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV Pilgrims"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"e"}, "Age: 30"));
  ASSERT_TRUE(game_writes(GetParam().how, {{kAge, 77}}));
  ASSERT_TRUE(session.wait_for_text("Age: 77")) << session.dump();
  const fixtures::Bytes theirs = fixtures::read_file(path);
  ASSERT_TRUE(accept_form(session, "Edit this character."));
  EXPECT_EQ(fixtures::read_file(path), theirs) << "nothing changed, nothing written";
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));
}

INSTANTIATE_TEST_SUITE_P(GameWrites, FollowTheGameWrite, testing::ValuesIn(kWrites),
                         test_support::NamedAfter<&WriteCase::name>{});

constexpr std::uint64_t kStr = layout::record_offset(0) + record::scores + 1;
constexpr std::uint64_t kQuantity = layout::record_offset(0) + record::equipment_entry(0) + record::item_quantity;

// An edit open when the game writes: kept, and merged at F10.
struct MergeCase {
  const char* name;
  const char* how;  // how the game writes: "in-place" or "rename"
  bool party;       // the party editor, or else the character editor
  // Tabs from the first field to the one the user changes, and the new value.
  int tabs;
  const char* typed;
  std::vector<std::pair<std::uint64_t, int>> game;
  // The box of a refused merge; none for a merged save, which adds `ours`
  // to the game's bytes.
  const char* refusal;
  std::vector<std::pair<std::uint64_t, int>> ours;
};

const MergeCase kMerges[] = {
    {"str_and_age_in_place", "in-place", false, 5, "14", {{kAge, 77}}, nullptr, {{kStr, 14}}},
    {"str_and_age_by_rename", "rename", false, 5, "14", {{kAge, 77}}, nullptr, {{kStr, 14}}},
    {"str_by_both", "in-place", false, 5, "14", {{kStr, 15}},
     "Str was changed by another program too - load again to see it.", {}},
    {"equipment_and_age", "in-place", false, 2, "40", {{kQuantity, 9}}, nullptr, {{kAge, 40}}},
    {"fame_and_florins", "in-place", true, 4, "60", {{layout::florins, 200}}, nullptr,
     {{layout::fame, 60}, {layout::fame + 1, 0}}},
};

class FollowTheGameMerge : public FollowTheGame, public testing::WithParamInterface<MergeCase> {};

TEST_P(FollowTheGameMerge, AtF10) {
  const MergeCase& c = GetParam();
  TmuxSession session(editor());
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV Pilgrims"));
  if (c.party) {
    ASSERT_TRUE(press(session, {"e"}, "Edit Characters."));
    ASSERT_TRUE(press(session, {"p"}, "Party's Florins."));
  } else {
    ASSERT_TRUE(open_character_editor(session));
    ASSERT_TRUE(press(session, {"e"}, "Age: 30"));
  }
  for (int i = 0; i < c.tabs; ++i) session.send_keys({"Tab"});
  session.send_keys({"F6"});
  session.send_text(c.typed);
  ASSERT_TRUE(session.wait_for_text(c.typed)) << session.dump();
  ASSERT_TRUE(game_writes(c.how, c.game));
  ASSERT_TRUE(session.wait_for_text("GHSAVE01.SAV was changed by another program - your edit is kept; F10 merges it."))
      << session.dump();
  const fixtures::Bytes games = fixtures::read_file(path);
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  if (c.refusal) {
    ASSERT_TRUE(press(session, {"y"}, c.refusal));
    ASSERT_TRUE(press(session, {"Escape"}, c.typed));
    EXPECT_EQ(fixtures::read_file(path), games) << "the game's bytes kept";
    ASSERT_TRUE(press(session, {"Escape"}, "Do you want to quit this form [y/n] ?"));
    ASSERT_TRUE(press(session, {"y"}, "Edit this character."));
    ASSERT_TRUE(leave_character_editor(session));
  } else {
    fixtures::Bytes expected = games;
    for (const auto& [offset, byte] : c.ours) expected.at(offset) = static_cast<std::uint8_t>(byte);
    ASSERT_TRUE(press(session, {"y"}, c.party ? "Edit Party information." : "Edit this character."));
    EXPECT_EQ(fixtures::read_file(path), expected) << "the game's bytes and the user's field";
    if (c.party) {
      ASSERT_TRUE(press(session, {"Escape"}, "Edit Characters or Party"));
    } else {
      ASSERT_TRUE(leave_character_editor(session));
    }
  }
  ASSERT_TRUE(quit(session));
}

INSTANTIATE_TEST_SUITE_P(Merges, FollowTheGameMerge, testing::ValuesIn(kMerges),
                         test_support::NamedAfter<&MergeCase::name>{});

TEST_F(FollowTheGame, TheSaveDeletedWhileAFormIsOpen) {
  TmuxSession session(editor());
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV Pilgrims"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(press(session, {"e"}, "Age: 30"));
  session.send_keys({"F6"});
  session.send_text("Zed");
  ASSERT_TRUE(game_writes("delete"));
  ASSERT_TRUE(session.wait_for_text("GHSAVE01.SAV is gone - another program deleted or renamed it.")) << session.dump();
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  ASSERT_TRUE(press(session, {"y"}, "GHSAVE01.SAV is gone - it was deleted or renamed since it was read."));
  ASSERT_TRUE(press(session, {"Escape"}, "Zed"));
  ASSERT_TRUE(press(session, {"Escape"}, "Do you want to quit this form [y/n] ?"));
  ASSERT_TRUE(press(session, {"y"}, "Edit this character."));
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing made in its place";
}

// The CPU time the kernel has counted for a process, and how many times it
// was given the CPU (/proc/PID/schedstat).
struct CpuUse {
  std::uint64_t nanoseconds = 0;
  std::uint64_t slices = 0;
};
std::optional<CpuUse> cpu_use(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  CpuUse use;
  std::uint64_t waited = 0;
  if (!(stat >> use.nanoseconds >> waited >> use.slices)) return std::nullopt;
  return use;
}

// Waiting for a key costs nothing with the watch open: in a second of the
// main menu the editor is never woken, and what it used stays under a
// millisecond (ten seconds idle under 10 ms).
TEST_F(FollowTheGame, WaitingInTheMainMenuCostsNoCpu) {
  TmuxSession session(editor());
  ASSERT_TRUE(session.wait_for_text("Load a saved game file.")) << session.dump();
  const int pid = session.pane_pid();
  const std::optional<CpuUse> before = cpu_use(pid);
  ASSERT_TRUE(before) << "no /proc/" << pid << "/schedstat";
  // The time measured over, not a wait for something to happen.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::optional<CpuUse> after = cpu_use(pid);
  ASSERT_TRUE(after);
  EXPECT_LT((after->nanoseconds - before->nanoseconds) * 10, 10'000'000u) << "nanoseconds in one idle second";
  EXPECT_EQ(after->slices, before->slices) << "woken while nothing happened";
  ASSERT_TRUE(quit(session));
}

}  // namespace
}  // namespace e2e
