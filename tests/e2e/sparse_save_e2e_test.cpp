/*
 * Runs the editor in a tmux session on a saved game enlarged to 1 GiB by a hole, and checks that
 * leaving the character form makes a backup quickly, with the full length, the same leading bytes
 * and few disk blocks. The game's real bytes are read before the file is stretched, because the
 * backup's start is compared with them at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/editor_steps.h"
#include "e2e/tmux_session.h"
#include "fixtures/fixtures.h"
#include "support/saved_games.h"

namespace e2e {
namespace {

// st_blocks counts units of 512 bytes whatever the file system's own block size, so this is disk
// use and not length. A failed stat counts as 0.
std::uintmax_t allocated_bytes(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_blocks) * 512 : 0;
}

// Shrunk to what was really read, so a file that is too short compares unequal by size instead of
// being padded with zeros.
fixtures::Bytes first_bytes(const std::string& path, std::size_t count) {
  fixtures::Bytes bytes(count);
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// A saved game stretched to a gibibyte of hole: its first save backs it up
// at once, hole for hole, and the editor goes on answering.
TEST(SparseSave, AGameStretchedToAGibibyteIsBackedUpAtOnce) {
  fixtures::TempDir dir;
  dir.make_directory("SAVES");
  const std::string game =
      dir.write("SAVES/GHSAVE01.SAV", fixtures::saved_game_bytes(test_support::saved_game("The Lone Pilgrim", 2)));
  fixtures::CatalogueFixture catalogue;
  catalogue.items = {{"Ashwood Staff"}};
  dir.write("GRIMHOLT.LST", fixtures::catalogue_bytes(catalogue));
  const fixtures::Bytes head = fixtures::read_file(game);
  std::filesystem::resize_file(game, std::uintmax_t{1} << 30);
  // The game's own data is far below 1 MiB; more than that means the stretched part took real
  // blocks.
  if (allocated_bytes(game) > (1u << 20)) GTEST_SKIP() << "the temporary directory's file system keeps no holes";

  TmuxOptions options;
  options.working_directory = dir.path();
  options.command = {GRIMHOLT_EDITOR_BINARY};
  TmuxSession session(options);
  ASSERT_TRUE(load_proposed_game(session, "GHSAVE01.SAV The Lone Pilgrim"));
  ASSERT_TRUE(open_character_editor(session));
  ASSERT_TRUE(type_character_name(session, "Jo"));
  ASSERT_TRUE(press(session, {"F10"}, "Do you want to exit this form [y/n] ?"));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(press(session, {"y"}, "Edit this character."));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  const std::string backup = dir.path() + "SAVES/GHSAVE01.BAK";
  EXPECT_EQ(std::filesystem::file_size(backup), std::uintmax_t{1} << 30);
  EXPECT_LE(allocated_bytes(backup), 1u << 20);
  EXPECT_EQ(first_bytes(backup, head.size()), head);
}

}  // namespace
}  // namespace e2e
