#include "platform/intent_journal.h"

#include <gtest/gtest.h>

#include "fixtures/temp_dir.h"
#include "platform/directory.h"
#include "platform/folder_read.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

platform::IntentJournal two_places() {
  return {"GHSAVE1.SAV", 77, 1234, 5000, {{10, {1, 2, 3}, {4, 5, 6}}, {4000, Bytes(554, 7), Bytes(554, 8)}}};
}

TEST(IntentJournalTest, ReadsBackWhatWasWritten) {
  EXPECT_EQ(platform::decode_journal(platform::encode_journal(two_places())), two_places());
}

TEST(IntentJournalTest, AnyByteChangedOrMissingIsDamage) {
  const Bytes whole = platform::encode_journal(two_places());
  // Samples every seventh byte, with a single bit flipped each time.
  for (std::size_t i = 0; i < whole.size(); i += 7) {
    Bytes changed = whole;
    changed[i] ^= 0x01;
    EXPECT_FALSE(platform::decode_journal(changed)) << "byte " << i;
  }
  for (const std::size_t length : {std::size_t{0}, std::size_t{8}, whole.size() / 2, whole.size() - 1}) {
    EXPECT_FALSE(platform::decode_journal(std::span(whole).first(length))) << length << " bytes";
  }
}

TEST(IntentJournalTest, APlaceOutsideTheLengthItGivesIsDamage) {
  platform::IntentJournal journal = two_places();
  journal.file_size = 4100;  // the record at 4000 would end at 4554
  EXPECT_FALSE(platform::decode_journal(platform::encode_journal(journal)));
}

// Hand-made bytes with a right checksum but old and new bytes of other
// lengths cannot come from the encoder: the decoder reads the new bytes as
// long as the old, so the rest does not fit.
TEST(IntentJournalTest, NewBytesOfAnotherLengthAreDamage) {
  platform::IntentJournal journal = two_places();
  journal.places[0].new_bytes.push_back(9);
  EXPECT_FALSE(platform::decode_journal(platform::encode_journal(journal)));
}

TEST(IntentJournalTest, NamesLeadBackToTheirFiles) {
  EXPECT_EQ(platform::journal_name("GHSAVE1.SAV"), ".GHSAVE1.SAV.journal");
  EXPECT_EQ(platform::journaled_file_of(".GHSAVE1.sav.journal"), "GHSAVE1.sav");
  EXPECT_EQ(platform::unfinished_journaled_file_of(platform::unfinished_journal_name("GHSAVE1.SAV")), "GHSAVE1.SAV");
  EXPECT_FALSE(platform::journaled_file_of(platform::unfinished_journal_name("GHSAVE1.SAV")));
  EXPECT_FALSE(platform::journaled_file_of("GHSAVE1.SAV"));
  // Nothing stands between the leading dot and ".journal", so there is no file name to give back.
  EXPECT_FALSE(platform::journaled_file_of("..journal"));
  EXPECT_FALSE(platform::unfinished_journaled_file_of(".GHSAVE1.SAV.journal"));
}

// No search of the program lists a journal, whatever the pattern.
TEST(IntentJournalTest, DirectorySearchesNeverListJournals) {
  const fixtures::TempDir dir;
  dir.write("GHSAVE1.SAV", {1});
  dir.write(platform::journal_name("GHSAVE1.SAV"), {1});
  dir.write(platform::unfinished_journal_name("GHSAVE1.SAV"), {1});
  for (const char* pattern : {"*", "GHSAVE*.SAV", "*.journal", ".*"}) {
    for (const platform::FoundFile& found : platform::read_folder(dir.path(), pattern, 10).files) {
      EXPECT_EQ(found.real_name, "GHSAVE1.SAV") << pattern;
    }
  }
}

}  // namespace
