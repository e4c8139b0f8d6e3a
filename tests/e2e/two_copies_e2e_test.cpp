/*
 * Runs two editor processes in the same game directory, each in its own tmux session, to check who
 * may write the saved game. Both tests load the game in the first copy before the second starts,
 * which settles who holds the lock. One then has the second try to save while the first is alive,
 * the other after the first is killed. The file's bytes from before either copy ran are the
 * yardstick for the game and its backup.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"

namespace e2e {
namespace {

fixtures::CharacterFixture named(const std::string& name) {
  fixtures::CharacterFixture c;
  c.name = name;
  c.age = 30;
  return c;
}

// From the character editor's bar: Edit, a new name, F10 and y.
void save_new_name(TmuxSession& session, std::string_view name) {
  // A failed ASSERT leaves only this helper, so the calling test carries on to its own next check.
  ASSERT_TRUE(press(session, {"e"}, "Press the F10 key to save"));
  session.send_keys({"F6"});
  session.send_text(name);
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  // No wait follows, because the outcome depends on the copy: the caller waits for the refusal or
  // for the editor's bar.
  session.send_keys({"y"});
}

void quit_from_character_editor(TmuxSession& session) {
  ASSERT_TRUE(leave_character_editor(session));
  ASSERT_TRUE(quit(session));
}

// Two copies of the editor on one game: the second may look, is told that
// the first has the game open, and writes nothing, backup included; the
// first saves as ever.
TEST(TwoCopies, TheSecondCopyOnAGameCanLookButNotSave) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game;
  game.game_name = "Two Hands";
  game.party_slots = {0, 1};
  game.characters = {named("Anselm"), named("Berthold")};
  const std::string path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
  // Read before either editor starts, so it serves for both questions: whether the game changed,
  // and whether the backup holds the old contents.
  const fixtures::Bytes before = fixtures::read_file(path);

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession first(options);
  // Waiting for the game's name makes sure that the first copy has it open before the second is
  // launched.
  ASSERT_TRUE(load_proposed_game(first, "GHSAVE01.SAV Two Hands"));
  ASSERT_TRUE(open_character_editor(first));

  TmuxSession second(options);
  ASSERT_TRUE(
      load_proposed_game(second, "GHSAVE01.SAV is open in another copy of the editor - it can only be viewed."));
  ASSERT_TRUE(press(second, {"Escape"}, "GHSAVE01.SAV Two Hands"));
  ASSERT_TRUE(open_character_editor(second));
  EXPECT_NE(second.row(4).find("Anselm"), std::string::npos) << second.dump();
  save_new_name(second, "Zacharias");
  ASSERT_TRUE(second.wait_for_text("GHSAVE01.SAV is open in another copy of the editor - it cannot be saved."))
      << second.dump();
  // Puts away the refusal; the form beneath must have kept the new name, as the checks that follow
  // show.
  second.send_keys({"Escape"});
  // The edit is still in the form.
  ASSERT_TRUE(second.wait_for_text("Press the F10 key to save")) << second.dump();
  EXPECT_NE(second.row(4).find("Zacharias"), std::string::npos) << second.dump();
  ASSERT_TRUE(press(second, {"Escape"}, "Do you want to quit this form [y/n] ?"));
  ASSERT_TRUE(press(second, {"y"}, "Edit this character."));
  quit_from_character_editor(second);
  // Compared after the second copy has quit, so a write on the way out would show too, and before
  // the first saves, which changes the file rightly.
  EXPECT_EQ(fixtures::read_file(path), before);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "SAVES/GHSAVE01.BAK"));

  save_new_name(first, "Ulrich");
  ASSERT_TRUE(first.wait_for_text("Edit this character.")) << first.dump();
  quit_from_character_editor(first);
  EXPECT_NE(fixtures::read_file(path), before);
  // The backup equals the original bytes, so it was made from the game as it stood before the
  // first copy's save.
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE01.BAK"), before);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The lock goes with the process, however it ends: once the first copy is
// killed, the second, which could only look, saves.
TEST(TwoCopies, TheLockGoesWithAKilledCopy) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  fixtures::SavedGameFixture game;
  game.game_name = "Two Hands";
  game.party_slots = {0};
  game.characters = {named("Anselm")};
  const std::string path = dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(game));
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(fixtures::CatalogueFixture{}));
  const fixtures::Bytes before = fixtures::read_file(path);

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession first(options);
  ASSERT_TRUE(load_proposed_game(first, "GHSAVE01.SAV Two Hands"));
  TmuxSession second(options);
  ASSERT_TRUE(load_proposed_game(second, "it can only be viewed."));
  // The second copy keeps the game it loaded for viewing and does not load it again below, so the
  // save itself has to find that the lock is free.
  ASSERT_TRUE(press(second, {"Escape"}, "GHSAVE01.SAV Two Hands"));

  // env replaces itself with the editor, so the pane's process is the editor and no wrapper.
  // SIGKILL cannot be caught, which leaves it no chance to release anything itself.
  ASSERT_EQ(::kill(first.pane_pid(), SIGKILL), 0);
  // kill returns before the process is necessarily gone; saving earlier could still meet the lock.
  ASSERT_TRUE(pane_ends(first));
  ASSERT_TRUE(open_character_editor(second));
  save_new_name(second, "Zacharias");
  ASSERT_TRUE(second.wait_for_text("Edit this character.")) << second.dump();
  quit_from_character_editor(second);
  EXPECT_NE(fixtures::read_file(path), before);
  // A save after the takeover makes its backup as usual, from the bytes the killed copy left
  // untouched.
  EXPECT_EQ(fixtures::read_file(dir.path() + "SAVES/GHSAVE01.BAK"), before);
}

}  // namespace
}  // namespace e2e
