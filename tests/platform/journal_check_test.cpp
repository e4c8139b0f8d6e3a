/*
 * Runs platform::judge_journal over one table of cases. Each case starts from the same journal and
 * the same 100 zero bytes, lets a small function alter either or both, and compares the verdict
 * with the one in the table. The starting pair agrees with kTarget and still holds the old bytes,
 * so a case states just the difference it is about.
 */
#include "platform/journal_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::JournalVerdict;

// A file of 100 bytes whose layout ends at 80, and a journal of a batch
// that wrote 1 2 3 4 at 10 over 0 0 0 0.
constexpr platform::JournalTarget kTarget{"GHSAVE1.SAV", 3, 44, 100, 80};

// Name, device, inode and size repeat kTarget's, so the identity checks pass until a case changes
// one of them. The single place covers bytes 10 to 13, well inside the layout's end at 80.
platform::IntentJournal batch() { return {"GHSAVE1.SAV", 3, 44, 100, {{10, {0, 0, 0, 0}, {1, 2, 3, 4}}}}; }

// `what` also names the generated test, through NamedAfter at the end of the suite.
struct VerdictCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table must capture nothing; all they may
  // change comes in through the two parameters.
  void (*change)(platform::IntentJournal&, Bytes& file);
  JournalVerdict verdict;
};

class JournalVerdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(JournalVerdicts, DecideWhetherToRollBack) {
  platform::IntentJournal journal = batch();
  Bytes file(100, 0);
  GetParam().change(journal, file);
  EXPECT_EQ(platform::judge_journal(journal, kTarget, file), GetParam().verdict);
}

// The layout cases sit on either side of the boundary: a place of 4 bytes at 78 would end at 82,
// past 80, while one at 76 ends exactly at 80 and is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalVerdicts,
    testing::Values(
        VerdictCase{"nothing written yet", [](platform::IntentJournal&, Bytes&) {}, JournalVerdict::roll_back},
        VerdictCase{
            "all new bytes in",
            [](platform::IntentJournal&, Bytes& file) { file[10] = 1, file[11] = 2, file[12] = 3, file[13] = 4; },
            JournalVerdict::roll_back},
        VerdictCase{"a write torn half-way", [](platform::IntentJournal&, Bytes& file) { file[10] = 1, file[11] = 2; },
                    JournalVerdict::roll_back},
        VerdictCase{"a byte of neither", [](platform::IntentJournal&, Bytes& file) { file[12] = 9; },
                    JournalVerdict::not_cut_short},
        VerdictCase{"overlapping places, the later over the earlier",
                    [](platform::IntentJournal& j, Bytes& file) {
                      // Covers 12 to 14, so it shares 12 and 13 with the first place. The file
                      // then reads 1 2 7 8 9 from 10 on: 7 and 8 are not the first place's new
                      // bytes, and are explained only by the later place.
                      j.places.push_back({12, {0, 0, 0}, {7, 8, 9}});
                      file[10] = 1, file[11] = 2, file[12] = 7, file[13] = 8, file[14] = 9;
                    },
                    JournalVerdict::roll_back},
        VerdictCase{"another inode", [](platform::IntentJournal& j, Bytes&) { j.inode = 45; },
                    JournalVerdict::other_file},
        VerdictCase{"another device", [](platform::IntentJournal& j, Bytes&) { j.device = 4; },
                    JournalVerdict::other_file},
        VerdictCase{"another length", [](platform::IntentJournal& j, Bytes&) { j.file_size = 99; },
                    JournalVerdict::other_file},
        VerdictCase{"another name", [](platform::IntentJournal& j, Bytes&) { j.file_name = "GHSAVE2.SAV"; },
                    JournalVerdict::other_file},
        VerdictCase{"a place past the layout", [](platform::IntentJournal& j, Bytes&) { j.places[0].offset = 78; },
                    JournalVerdict::outside_layout},
        VerdictCase{"a place ending at the layout's end",
                    [](platform::IntentJournal& j, Bytes&) { j.places[0].offset = 76; }, JournalVerdict::roll_back},
        VerdictCase{"a place past the bytes read",
                    [](platform::IntentJournal& j, Bytes& file) {
                      // The place needs bytes up to 13, but only 0 to 11 are left. The journal's
                      // own file_size stays 100, so it is the length of the bytes handed in that
                      // decides here.
                      file.resize(12);
                      (void)j;
                    },
                    JournalVerdict::outside_layout},
        VerdictCase{"new bytes of another length",
                    [](platform::IntentJournal& j, Bytes&) { j.places[0].new_bytes.pop_back(); },
                    JournalVerdict::outside_layout}),
    test_support::NamedAfter<&VerdictCase::what>{});

}  // namespace
