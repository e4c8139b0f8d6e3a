/*
 * Runs write_after_backup with a callback that stands for the write, so no game is touched. The
 * result the callback returns decides the message, and a refused backup has to keep the callback
 * from running at all.
 */
#include "data/write_after_backup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr const char* kGame = "/g/SAVES/GHSAVE1.SAV";

struct WriteCase {
  const char* name;
  // The third value tells the two failures apart: true gives the "Could not" wording, false says
  // that the file is changed in part.
  platform::BatchResult result;
  // None when nullptr. A std::optional<std::string> here has GCC 12 at -O3
  // warn falsely that the result's text may be used uninitialized.
  const char* message;
};

TEST(WriteAfterBackup, SaysHowTheWriteWent) {
  const WriteCase cases[] = {
      {"written", {true, {}, true}, nullptr},
      {"refused whole", {false, "Disk full", true}, "Could not save the party to GHSAVE1.SAV: Disk full"},
      {"changed in part", {false, "Disk full", false}, "GHSAVE1.SAV is changed in part: Disk full"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    data::Backups no_backups(false);
    const auto message = data::write_after_backup(no_backups, kGame, "save the party", [&] { return c.result; });
    // A null message is turned into nullopt by hand, since a std::string must not be built from a
    // null pointer.
    EXPECT_EQ(message, c.message ? std::optional<std::string>(c.message) : std::nullopt);
  }
}

TEST(WriteAfterBackup, RefusedBackupWritesNothing) {
  data::Backups backups;
  bool written = false;
  const auto message = data::write_after_backup(backups, "/g/SAVES/GHSAVE1.BAK", "save the party", [&] {
    written = true;
    return platform::BatchResult{true, {}, true};
  });
  EXPECT_EQ(message, "GHSAVE1.BAK is a backup; copy it to a .SAV name to change it.");
  EXPECT_FALSE(written);
}

}  // namespace
