// The saved game's header and party list on any file: the reads agree with
// the file's length, a party that is accepted names only records the file
// holds, and writing back what was read leaves the file byte for byte as it
// was, while a record beyond the end is refused without a trace.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/saved_game.h"
#include "fixtures/fixtures.h"
#include "platform/binary_file.h"
#include "property.h"
#include "scratch.h"

using fuzz::require;
namespace layout = data::save_layout;

namespace {

// Each end is the offset just past the last byte of its part, so a file holds the part exactly
// when size >= end. The summary's date takes two bytes for each of its values.
constexpr std::uint64_t summary_end = layout::save_date + 2 * layout::save_date_values;
constexpr std::uint64_t party_values_end = layout::stone_quality + 2;
constexpr std::uint64_t party_block_end = layout::party_block + layout::party_block_size;

}  // namespace

// Every write into the scratch file puts back what was just read from it, or must be refused. That
// lets the last check compare the file with the untouched input, whatever steps ran in between; a
// step added here has to keep to this.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span input(data, size);
  const std::string path = fuzz::write_scratch_file("GHSAVE1.SAV", input);
  {
    auto opening = platform::BinaryFile::open(path, platform::FileMode::read_write);
    require(opening.has_value(), "the scratch file opens");
    platform::BinaryFile& file = opening.value();

    // Comparing the two booleans checks both directions: a file long enough must read, and a
    // shorter one must be refused.
    require(data::read_save_summary(file, "GHSAVE1.SAV").has_value() == (size >= summary_end),
            "the summary needs its bytes");

    const auto values = data::read_party_values(file, "GHSAVE1.SAV");
    require(values.has_value() == (size >= party_values_end), "the party values need their bytes");
    // The writer refuses a file that holds less than a whole header.
    if (values) {
      const auto batch = data::party_values_batch(file, *values);
      // The && stops at a batch that was not made, so a refusal to build it and a refusal to write
      // it both count as false.
      require((batch && batch->write_into(file, path).done()) == (size >= layout::save_header_size),
              "the party values go back into a whole header");
    }

    const auto block = data::read_party_block(file, "GHSAVE1.SAV");
    require(block.has_value() == (size >= party_block_end), "the party block needs its bytes");
    if (block) {
      platform::WriteBatch batch;
      data::add_party_block(batch, *block);
      require(batch.write_into(file, path).done(), "the party block goes back");
    }

    const auto reading = data::read_party_list(file, "GHSAVE1.SAV");
    // Random bytes seldom make a party, so these promises are checked only on acceptance; a
    // refusal is checked for its message instead.
    if (reading) {
      const data::PartyList& party = reading.value();
      require(party.character_count >= 1, "a party needs a character");
      require(party.party_size <= layout::party_list_room, "the party fits its list");
      require(party.party_slots.size() == static_cast<std::size_t>(party.party_size), "one slot per member");
      require(size >= layout::length_for_records(party.character_count), "every record is in the file");
      for (const int slot : party.party_slots) {
        require(slot >= 0 && slot < party.character_count, "members are in stored slots");
        require(data::read_record(file, "GHSAVE1.SAV", slot).has_value(), "a member's record reads");
      }
    } else {
      const std::string& message = reading.refusal().message;
      // The size is tested before the count byte is looked at, so a short input is not read past
      // its end.
      require(message.find("GHSAVE1.SAV") != std::string::npos ||
                  (message == "No characters found for this game" && size > layout::character_count &&
                   data[layout::character_count] == 0),
              "the refusal names the file, or says that no character is stored");
    }

    // Taken from the raw byte and not from the party list, so the records are tried even when the
    // party was refused. It ranges from 0 to 255, and is 0 when the file ends before it.
    const int stored = size > layout::character_count ? data[layout::character_count] : 0;
    // Goes one slot past the count: a count of 3 tries slots 0 to 3. The extra one may still read
    // if the file has enough bytes after the last record, so the length decides and not the count.
    for (int slot = 0; slot <= stored; ++slot) {
      const auto record = data::read_record(file, "GHSAVE1.SAV", slot);
      // The offset of the next slot is the end of this one.
      const bool whole = size >= layout::record_offset(slot + 1);
      require(record.has_value() == whole, "a record reads when it is whole");
      platform::WriteBatch batch;
      // Without a record, a value-initialised one stands in, so that there is something to write
      // beyond the end.
      data::add_record(batch, slot, record ? record.value() : data::RecordBytes{});
      if (record) {
        require(batch.write_into(file, path).done(), "a whole record goes back");
      } else {
        require(!batch.write_into(file, path).done(), "a record beyond the end is refused");
      }
    }
    require(file.size() == size, "nothing extends or cuts the file");
  }
  // Read by path once the open file is out of scope. This also shows that the refused records left
  // nothing behind.
  const fixtures::Bytes after = fixtures::read_file(path);
  require(after == fixtures::Bytes(input.begin(), input.end()), "what was read goes back byte for byte");
  return 0;
}
