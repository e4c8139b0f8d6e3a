#include "data/game_write.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/backups.h"
#include "fixtures/fixtures.h"
#include "platform/open_error.h"
#include "support/file_size_limit.h"
#include "support/outcome_text.h"
#include "support/saved_games.h"

namespace {

using test_support::outcome_text;

constexpr std::array<std::uint8_t, 4> kFour{1, 2, 3, 4};

// A saves directory holding one sound saved game, open as a write opens it.
struct OpenGame {
  platform::BinaryFile open() { return data::open_saved_game(game).value(); }

  fixtures::TempDir dir;
  const fixtures::Bytes original = fixtures::saved_game_bytes(test_support::saved_game("Hollow Crown", 2));
  std::string saves = dir.make_directory("SAVES");
  std::string game = dir.write("SAVES/GHSAVE1.SAV", original);
};

platform::WriteBatch batch_at(std::initializer_list<std::uint64_t> offsets) {
  platform::WriteBatch batch;
  for (const std::uint64_t offset : offsets) batch.add(offset, kFour);
  return batch;
}

TEST(GameWrite, OpensTheGameForReadingAndWritingOrGivesItsOpenError) {
  OpenGame g;
  EXPECT_TRUE(data::open_saved_game(g.game));
  const auto missing = data::open_saved_game(g.saves + "GHSAVE9.SAV");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.refusal().message, platform::open_error_text(g.saves + "GHSAVE9.SAV", ENOENT));
  EXPECT_TRUE(missing.refusal().message.ends_with("/GHSAVE9.SAV: No such file or directory\n"))
      << missing.refusal().message;
  EXPECT_EQ(missing.refusal().error_number, ENOENT);
}

TEST(GameWrite, BacksUpTheGameAsItWasBeforeTheFirstWrite) {
  OpenGame g;
  data::Backups backups;
  platform::BinaryFile file = g.open();
  ASSERT_EQ(outcome_text(data::write_saved_game(backups, file, g.game, "save the party", batch_at({10}))), "done");
  ASSERT_EQ(outcome_text(data::write_saved_game(backups, file, g.game, "save the party", batch_at({20}))), "done");
  EXPECT_EQ(fixtures::read_file(g.saves + "GHSAVE1.BAK"), g.original) << "the second write keeps the first backup";
  fixtures::Bytes expected = g.original;
  std::copy(kFour.begin(), kFour.end(), expected.begin() + 10);
  std::copy(kFour.begin(), kFour.end(), expected.begin() + 20);
  EXPECT_EQ(fixtures::read_file(g.game), expected);
}

// Every refusal leaves the game as it was.
TEST(GameWrite, ARefusedWriteChangesNothing) {
  struct Case {
    const char* what;
    std::string game_name;
    std::string_view doing;
    platform::Outcome<platform::WriteBatch> planned;
    std::string message;
  };
  OpenGame sizes;
  const std::uint64_t end = sizes.original.size();
  const Case cases[] = {
      {"a place beyond the end", "GHSAVE1.SAV", "save the party", batch_at({10, end - 2}),
       "Could not save the party to GHSAVE1.SAV: beyond the end of the file"},
      {"a batch that could not be planned", "GHSAVE1.SAV", "save the character",
       platform::Refusal{"the record was not read first"},
       "Could not save the character to GHSAVE1.SAV: the record was not read first"},
      {"a backup refused", "GHSAVE1.BAK", "save the party", batch_at({10}),
       "GHSAVE1.BAK is a backup; copy it to a .SAV name to change it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenGame g;
    const std::string path = c.game_name == "GHSAVE1.SAV" ? g.game : g.dir.write("SAVES/" + c.game_name, g.original);
    data::Backups backups;
    platform::BinaryFile file = data::open_saved_game(path).value();
    EXPECT_EQ(outcome_text(data::write_saved_game(backups, file, path, c.doing, c.planned)), c.message);
    EXPECT_EQ(fixtures::read_file(path), g.original);
  }
}

TEST(GameWrite, AFullDiskGivesTheSystemsReasonAndItsNumber) {
  OpenGame g;
  data::Backups no_backups(false);
  platform::BinaryFile file = g.open();
  platform::Done written;
  {
    const test_support::FileSizeLimit limit(20);
    written = data::write_saved_game(no_backups, file, g.game, "transfer the party", batch_at({4, 30}));
  }
  ASSERT_FALSE(written);
  EXPECT_EQ(written.refusal().message,
            std::string("Could not transfer the party to GHSAVE1.SAV: ") + std::strerror(EFBIG));
  EXPECT_EQ(written.refusal().error_number, EFBIG);
  EXPECT_EQ(fixtures::read_file(g.game), g.original) << "the first place is put back";
}

TEST(GameWrite, TheWordingOfAFailureSaysWhetherTheFileIsAsItWas) {
  EXPECT_EQ(data::write_refusal("/g/SAVES/GHSAVE1.SAV", "save the party", {"Disk full", ENOSPC}),
            (platform::Refusal{"Could not save the party to GHSAVE1.SAV: Disk full", ENOSPC}));
  EXPECT_EQ(data::write_refusal("/g/SAVES/GHSAVE1.SAV", "save the party", {"Disk full", ENOSPC, true}),
            (platform::Refusal{"GHSAVE1.SAV is changed in part: Disk full", ENOSPC, true}));
}

}  // namespace
