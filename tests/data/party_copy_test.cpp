/*
 * Reads the parts of a saved game that a party transfer takes along: the party block, the records
 * of the chosen slots and, if asked for, fame and fortune. Each case cuts a numbered file to some
 * length and says whether the read should succeed. A cut inside a needed part must give a refusal
 * and no partial copy.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <ostream>
#include <string>

#include "data/party_transfer.h"
#include "fixtures/fixtures.h"
#include "support/case_names.h"

namespace {

namespace layout = data::save_layout;

// Three records and every other byte numbered, so that each part read can
// be told from the others.
fixtures::Bytes numbered_game() {
  fixtures::Bytes bytes(layout::length_for_records(3));
  // The numbers wrap after 255, yet the places compared still differ: record 0 starts with 144 and
  // record 2 with 228.
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{7});
  return bytes;
}

struct CopyReadCase {
  const char* what;
  std::size_t file_length;
  bool with_fame_and_fortune;
  bool read_whole;
  // googletest finds this function by its argument and prints the case's name instead of its raw
  // bytes.
  friend void PrintTo(const CopyReadCase& c, std::ostream* out) { *out << c.what; }
};

class ReadPartyCopy : public testing::TestWithParam<CopyReadCase> {};

// Whatever part the file does not hold whole, nothing comes back: the
// transfer then writes nothing at all.
TEST_P(ReadPartyCopy, GivesAllOrNothing) {
  const CopyReadCase& c = GetParam();
  fixtures::TempDir dir;
  fixtures::Bytes bytes = numbered_game();
  bytes.resize(c.file_length);
  const std::string path = dir.write("GHSAVE1.SAV", bytes);
  auto file = platform::BinaryFile::open(path, platform::FileMode::read_only);
  ASSERT_TRUE(file);

  // Slot 2 is asked for before slot 0, so the checks below also show that records come back in the
  // order asked for, not in file order.
  const platform::Outcome<data::PartyCopy> copy =
      data::read_party_copy(file.value(), "GHSAVE1.SAV", {2, 0}, c.with_fame_and_fortune);
  ASSERT_EQ(copy.has_value(), c.read_whole);
  if (!copy) {
    EXPECT_EQ(copy.refusal().message, "The party could not be read whole from GHSAVE1.SAV; nothing was written.");
    return;
  }
  EXPECT_EQ(copy->fame_and_fortune.has_value(), c.with_fame_and_fortune);
  EXPECT_EQ(copy->party_block[0], bytes[layout::party_block]);
  ASSERT_EQ(copy->records.size(), 2u);
  EXPECT_EQ(copy->records[0][0], bytes[layout::record_offset(2)]);
  EXPECT_EQ(copy->records[1][553], bytes[layout::record_offset(0) + 553]);
}

// The last length stops one byte short of record 2, which needs 554 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPartyCopy,
    testing::Values(CopyReadCase{"whole_with_fame", layout::length_for_records(3), true, true},
                    CopyReadCase{"whole_without_fame", layout::length_for_records(3), false, true},
                    CopyReadCase{"ends_in_the_fields", layout::stone_quality + 1, true, false},
                    CopyReadCase{"ends_in_the_party_block", layout::party_block + 100, false, false},
                    CopyReadCase{"ends_in_the_last_member", layout::record_offset(2) + 553, false, false}),
    test_support::NamedAfter<&CopyReadCase::what>{});

}  // namespace
