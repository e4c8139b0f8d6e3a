#include "data/write_after_backup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr const char* kGame = "/g/SAVES/GHSAVE1.SAV";

struct WriteCase {
  const char* name;
  platform::BatchResult result;
  std::optional<std::string> message;
};

TEST(WriteAfterBackup, SaysHowTheWriteWent) {
  const WriteCase cases[] = {
      {"written", {true, {}, true}, std::nullopt},
      {"refused whole", {false, "Disk full", true}, "Could not save the party to GHSAVE1.SAV: Disk full"},
      {"changed in part", {false, "Disk full", false}, "GHSAVE1.SAV is changed in part: Disk full"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    data::Backups no_backups(false);
    EXPECT_EQ(data::write_after_backup(no_backups, kGame, "save the party", [&] { return c.result; }), c.message);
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
