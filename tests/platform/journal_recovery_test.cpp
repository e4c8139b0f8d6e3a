#include "platform/journal_recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "platform/file_lock.h"
#include "platform/folder_read.h"
#include "platform/intent_journal.h"
#include "platform/write_batch.h"
#include "support/file_call_faults.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = platform::JournalFound::Kind;
using test_support::FileCallFaults;

// Every byte of a GHSAVE file may be named.
const platform::JournalScope kWholeFiles{
    .lists = [](std::string_view name) { return name.starts_with("GHSAVE"); },
    .head_size = 1 << 20,
    .layout_end = [](std::span<const std::uint8_t> head) -> std::uint64_t { return head.size(); },
};

// What a start does: the journals as one read of the folder finds them.
std::vector<platform::JournalFound> recover(const std::string& directory,
                                            const platform::FileSystemCalls& calls = platform::system_file_calls()) {
  const platform::FolderEntries read = platform::read_folder(directory, "", 0, platform::may_be_journal_name);
  return platform::recover_journals(directory, read.hidden_names, kWholeFiles, calls);
}

class JournalRecoveryTest : public testing::Test {
 protected:
  // The bytes count up from 1 and wrap after 255, so the three places start with 11, 89 and 85. No
  // old byte there equals 0xEE, so a batch stopped between places differs from both contents.
  JournalRecoveryTest() : before_(3000), after_(3000) {
    std::iota(before_.begin(), before_.end(), std::uint8_t{1});
    after_ = before_;
    for (const std::size_t offset : kOffsets) std::fill_n(after_.begin() + static_cast<long>(offset), 4, 0xEE);
    path_ = dir_.write("GHSAVE1.SAV", before_);
  }

  // Writes the three places through `calls`, as a run that may die on the way.
  void write_three(const platform::FileSystemCalls& calls) {
    platform::BinaryFile file = std::move(platform::BinaryFile::open(path_, platform::FileMode::read_write)).value();
    platform::WriteBatch batch;
    for (const std::size_t offset : kOffsets) batch.add(offset, Bytes(4, 0xEE));
    (void)batch.write_into(file, path_, calls);
  }
  // Lists dot names as well, so a journal left behind shows up. The order is the file system's,
  // which does not matter while a single name is expected.
  std::vector<std::string> names_in_directory() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  std::string journal_path() const { return dir_.path() + platform::journal_name("GHSAVE1.SAV"); }

  static constexpr std::size_t kOffsets[] = {10, 600, 2900};
  fixtures::TempDir dir_;
  std::string path_;
  Bytes before_;
  Bytes after_;
};

// The kill goes in before each call, half-way through each write, and after
// the last; the next start finds the file whole old or whole new, and no
// journal, and says so exactly when it put the old bytes back.
TEST_F(JournalRecoveryTest, AKillAtEveryCallEndsWholeOldOrWholeNew) {
  FileCallFaults counting;
  write_three(counting);
  const std::size_t call_count = counting.calls().size();
  ASSERT_GE(call_count, 9U);
  int rolled_back = 0;
  for (std::size_t at = 0; at <= call_count; ++at) {
    for (const bool half_way : {false, true}) {
      if (half_way && (at == call_count || counting.calls()[at] != "write")) continue;
      fixtures::write_file(path_, before_);
      FileCallFaults dying = FileCallFaults::killed({at, half_way});
      write_three(dying);
      SCOPED_TRACE("killed at call " + std::to_string(at) + (half_way ? ", half-way" : ""));
      const bool journal_was_there = std::filesystem::exists(journal_path());

      const std::vector<platform::JournalFound> found = recover(dir_.path());
      const Bytes now = fixtures::read_file(path_);
      EXPECT_TRUE(now == before_ || now == after_);
      EXPECT_EQ(names_in_directory(), std::vector<std::string>{"GHSAVE1.SAV"});
      if (journal_was_there) {
        ++rolled_back;
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0].kind, Kind::rolled_back);
        EXPECT_EQ(found[0].file_name, "GHSAVE1.SAV");
        EXPECT_EQ(now, before_);
      } else {
        EXPECT_TRUE(found.empty());
      }
    }
  }
  // From the rename of the journal to its removal, and every write between.
  EXPECT_GE(rolled_back, 7);
}

TEST_F(JournalRecoveryTest, ADamagedJournalIsReportedAndNeverApplied) {
  write_three(FileCallFaults::killed({7, false}));
  ASSERT_TRUE(std::filesystem::exists(journal_path()));
  Bytes journal = fixtures::read_file(journal_path());
  journal[20] ^= 0x40;
  fixtures::write_file(journal_path(), journal);
  const Bytes damaged_save = fixtures::read_file(path_);

  const std::vector<platform::JournalFound> found = recover(dir_.path());
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0].kind, Kind::damaged);
  EXPECT_EQ(found[0].journal_name, ".GHSAVE1.SAV.journal");
  EXPECT_EQ(fixtures::read_file(path_), damaged_save);
  EXPECT_EQ(fixtures::read_file(journal_path()), journal);
}

// A journal copied beside a file of the same name that is another file, and
// one whose file has since changed length, are not that file's.
TEST_F(JournalRecoveryTest, AJournalOfAnotherFileIsReportedAndNeverApplied) {
  write_three(FileCallFaults::killed({7, false}));
  for (const bool other_length : {false, true}) {
    Bytes theirs = after_;
    if (other_length) theirs.push_back(0);
    const std::string replacement = dir_.write("NEW.SAV", theirs);
    std::filesystem::rename(replacement, path_);
    const std::vector<platform::JournalFound> found = recover(dir_.path());
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].kind, Kind::foreign);
    EXPECT_EQ(fixtures::read_file(path_), theirs);
    EXPECT_TRUE(std::filesystem::exists(journal_path()));
  }
}

// Another copy's batch in progress: its journal is not this start's to apply.
TEST_F(JournalRecoveryTest, AJournalWhoseFileAnotherCopyHoldsIsLeftAloneUnreported) {
  write_three(FileCallFaults::killed({7, false}));
  const Bytes mid_batch = fixtures::read_file(path_);
  const platform::Outcome<platform::FileLock> other_copy = platform::FileLock::take(path_);
  ASSERT_TRUE(other_copy);
  EXPECT_TRUE(recover(dir_.path()).empty());
  EXPECT_EQ(fixtures::read_file(path_), mid_batch);
  EXPECT_TRUE(std::filesystem::exists(journal_path()));
}

// Another copy ends its batch (every place written, its journal removed, its
// lock let go) between this start's read of the journal and its lock: the
// file holds the new bytes, whole, and they stay.
TEST_F(JournalRecoveryTest, AJournalThatGoesOnceReadIsNotAppliedToTheBatchItEnded) {
  FileCallFaults counting;
  write_three(counting);
  const auto removal = std::ranges::find(counting.calls(), "remove");
  ASSERT_NE(removal, counting.calls().end());
  fixtures::write_file(path_, before_);
  write_three(FileCallFaults::killed({static_cast<std::size_t>(removal - counting.calls().begin()), false}));
  ASSERT_EQ(fixtures::read_file(path_), after_);
  ASSERT_TRUE(std::filesystem::exists(journal_path()));

  platform::JournalScope batch_ends_meanwhile = kWholeFiles;
  batch_ends_meanwhile.lists = [&](std::string_view name) {
    std::filesystem::remove(journal_path());
    return kWholeFiles.lists(name);
  };
  const platform::FolderEntries read = platform::read_folder(dir_.path(), "", 0, platform::may_be_journal_name);
  EXPECT_TRUE(platform::recover_journals(dir_.path(), read.hidden_names, batch_ends_meanwhile).empty());
  EXPECT_EQ(fixtures::read_file(path_), after_);
}

TEST_F(JournalRecoveryTest, AFailedPutBackKeepsTheJournalForTheNextStart) {
  write_three(FileCallFaults::killed({7, false}));
  const std::vector<platform::JournalFound> failed = recover(dir_.path(), FileCallFaults::failing(3, EIO));
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0].kind, Kind::failed);
  EXPECT_EQ(failed[0].failure, std::strerror(EIO));
  EXPECT_TRUE(std::filesystem::exists(journal_path()));
  const std::vector<platform::JournalFound> again = recover(dir_.path());
  ASSERT_EQ(again.size(), 1U);
  EXPECT_EQ(again[0].kind, Kind::rolled_back);
  EXPECT_EQ(fixtures::read_file(path_), before_);
}

// A journal this user cannot read (mode 000) is named with the system's
// reason, not taken for damage. Root reads any file, so as root the start
// runs as another user, who owns the folder.
TEST_F(JournalRecoveryTest, AnUnreadableJournalIsNamedWithTheReason) {
  write_three(FileCallFaults::killed({7, false}));
  const Bytes cut_short = fixtures::read_file(path_);
  ASSERT_EQ(::chmod(journal_path().c_str(), 0), 0);
  const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
  for (const std::string& owned : {dir_.path(), path_, journal_path()}) {
    ASSERT_EQ(::chown(owned.c_str(), user, static_cast<gid_t>(-1)), 0);
  }
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    if (::setresuid(user, user, user) != 0) ::_exit(2);
    const std::vector<platform::JournalFound> found = recover(dir_.path());
    const std::string said =
        found.size() == 1 && found[0].kind == Kind::unreadable ? found[0].failure : std::string("something else");
    (void)!::write(report[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(report[1]);
  std::string said;
  char chunk[256];
  for (ssize_t got; (got = ::read(report[0], chunk, sizeof chunk)) > 0;)
    said.append(chunk, static_cast<std::size_t>(got));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(said, std::strerror(EACCES));
  EXPECT_EQ(fixtures::read_file(path_), cut_short);
  EXPECT_TRUE(std::filesystem::exists(journal_path()));
}

}  // namespace
