// The write path on a sound saved game: a random batch of places, with a
// failure or a kill injected at a random call, then the next start's
// recovery. Whatever happens, the save ends whole old bytes or whole new
// bytes, and no journal is left that the start did not report. Random bytes
// where a journal belongs are reported and never applied.

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/save_layout.h"
#include "data/save_recovery.h"
#include "fixtures/fixtures.h"
#include "platform/folder_read.h"
#include "platform/intent_journal.h"
#include "platform/journal_recovery.h"
#include "platform/write_batch.h"
#include "property.h"
#include "scratch.h"
#include "support/file_call_faults.h"

using fuzz::require;
using test_support::FileCallFaults;
namespace layout = data::save_layout;

namespace {

// The journals as a start's read of the folder finds them.
std::vector<std::string> journal_names_in(const std::string& directory) {
  return platform::read_folder(directory, "", 0, platform::may_be_journal_name).hidden_names;
}

// ConsumeEnum draws from zero up to kMaxValue, so that has to stay equal to the last enumerator;
// one added after it would never be drawn.
enum class Fault { none, failure, kill, journal_of_random_bytes, kMaxValue = journal_of_random_bytes };

// At least one character is made, even from exhausted input, because the range starts at 1. That
// keeps the party's slot 0 valid and gives add_places a record to choose.
fixtures::Bytes sound_save(FuzzedDataProvider& input) {
  fixtures::SavedGameFixture game;
  game.game_name = "Fuzzed";
  const int characters = input.ConsumeIntegralInRange(1, 6);
  for (int i = 0; i < characters; ++i) {
    fixtures::CharacterFixture character;
    character.name = "Member " + std::to_string(i);
    // One drawn byte fills the whole raw record, which tells the characters' records apart at
    // little cost in input.
    character.raw.fill(input.ConsumeIntegral<std::uint8_t>());
    game.characters.push_back(character);
  }
  game.party_slots = {0};
  return fixtures::saved_game_bytes(game);
}

// Places inside the file: a record, the party block, or any run of bytes
// after the character count.
void add_places(FuzzedDataProvider& input, std::uint64_t file_size, platform::WriteBatch& batch,
                fixtures::Bytes& after) {
  const int count = input.ConsumeIntegralInRange(1, 8);
  const int records = static_cast<int>((file_size - layout::first_record) / layout::record_size);
  for (int i = 0; i < count; ++i) {
    std::uint64_t offset = 0;
    std::size_t length = 0;
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0:
        offset = layout::record_offset(input.ConsumeIntegralInRange(0, records - 1));
        length = layout::record_size;
        break;
      case 1:
        offset = layout::party_block;
        length = layout::party_block_size;
        break;
      default:
        // Past the character count, which no write of the editor changes:
        // it gives the layout that the next start holds a journal to.
        offset = input.ConsumeIntegralInRange<std::uint64_t>(layout::character_count + 1, file_size - 1);
        length = input.ConsumeIntegralInRange<std::size_t>(1, static_cast<std::size_t>(file_size - offset));
        break;
    }
    const fixtures::Bytes bytes(length, input.ConsumeIntegral<std::uint8_t>());
    batch.add(offset, bytes);
    std::copy(bytes.begin(), bytes.end(), after.begin() + static_cast<std::ptrdiff_t>(offset));
  }
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string directory = fuzz::scratch_directory().path();
  const std::string journal = directory + platform::journal_name("GHSAVE1.SAV");
  const std::string unfinished = directory + platform::unfinished_journal_name("GHSAVE1.SAV");
  std::filesystem::remove(journal);
  std::filesystem::remove(unfinished);

  const fixtures::Bytes before = sound_save(input);
  const std::string path = fuzz::write_scratch_file("GHSAVE1.SAV", before);
  fixtures::Bytes after = before;
  platform::WriteBatch batch;
  add_places(input, before.size(), batch, after);

  const auto fault = input.ConsumeEnum<Fault>();
  const auto at_call = input.ConsumeIntegralInRange<std::size_t>(0, 40);
  FileCallFaults calls;
  if (fault == Fault::failure) calls = FileCallFaults::failing(at_call, input.PickValueInArray({EIO, ENOSPC, EFBIG}));
  if (fault == Fault::kill) calls = FileCallFaults::killed({at_call, input.ConsumeBool()});

  if (fault == Fault::journal_of_random_bytes) {
    fixtures::write_file(journal, input.ConsumeRemainingBytes<std::uint8_t>());
    const std::vector<platform::JournalFound> found =
        platform::recover_journals(directory, journal_names_in(directory), data::saved_game_scope());
    require(found.size() == 1 && found[0].kind != platform::JournalFound::Kind::rolled_back,
            "a journal of random bytes is reported, never applied");
    require(fixtures::read_file(path) == before, "a journal of random bytes leaves the save alone");
    return 0;
  }

  platform::Done result;
  {
    auto opening = platform::BinaryFile::open(path, platform::FileMode::read_write);
    require(opening.has_value(), "the scratch save opens");
    result = batch.write_into(opening.value(), path, calls);
  }
  const bool killed = calls.killed_yet();
  if (!killed) {
    if (fault == Fault::none) require(result.done(), "a batch with no fault is written");
    const bool as_it_was = !result && !result.refusal().left_in_part;
    const fixtures::Bytes now = fixtures::read_file(path);
    if (result) require(now == after, "a batch reported written is on disk whole");
    if (as_it_was) require(now == before, "a batch refused leaves the file as it was");
    if (result || as_it_was) require(!exists(journal), "no journal outlives a batch that ended");
  }

  // The next start.
  const std::vector<platform::JournalFound> found =
      platform::recover_journals(directory, journal_names_in(directory), data::saved_game_scope());
  const fixtures::Bytes now = fixtures::read_file(path);
  require(now == before || now == after, "the save is whole old bytes or whole new bytes");
  require(!exists(unfinished), "no unfinished journal is left");
  require(!exists(journal) || !found.empty(), "a journal left is reported");
  for (const platform::JournalFound& each : found) {
    require(each.kind == platform::JournalFound::Kind::rolled_back, "the journal of a batch cut short is applied");
  }
  return 0;
}
