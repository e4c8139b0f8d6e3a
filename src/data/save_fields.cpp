/*
 * Decodes the bytes of a saved game into a DecodedSave and works out which bytes no named field
 * covers. read_decoded_save checks the party list first, then reads the whole file and hands both
 * to decode_save, which picks out the party values and decodes each record. Each newly decoded
 * record is also encoded again from a copy, to learn what the next write would store. Words and
 * records are read without bounds checks, so decode_save depends on that earlier check of the
 * file. The spans returned for the header and the trailing bytes point into the save and must not
 * outlive it.
 */
#include "data/save_fields.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/character_codec.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"

namespace data {
namespace {

using namespace record_layout;

// Each entry is a gap, running from the end of one field to the start of the next. With age at 5
// and char_name at 8, the second entry would be {6, 2}, the bytes 6 and 7. A field added inside a
// gap has to split it, or its bytes are exported twice.
constexpr ByteRange record_others[] = {
    {0, age},
    {age + 1, char_name - (age + 1)},
    {nickname + nickname_size, attributes_current - (nickname + nickname_size)},
    {equipment_count + 1, saint_bits - (equipment_count + 1)},
    {saint_bits + saint_bits_size, formula_bits - (saint_bits + saint_bits_size)},
};

// Low byte first, then read as signed: 0x2C 0x01 gives 300 and 0xFF 0xFF gives -1. Both bytes have
// to lie within `bytes`.
std::int16_t word_at(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

using HeaderMask = std::array<bool, save_layout::save_header_size>;

// Marks [offset, offset + size) of `mask`.
void mark(HeaderMask& mask, std::uint64_t offset, std::size_t size) {
  std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>(offset), size, true);
}

}  // namespace

std::string utf8_text(std::span<const char> field) {
  // The cut at the NUL comes first; otherwise leftovers behind the NUL would shield the blanks
  // before it from trimming.
  return platform::cp437_to_utf8(platform::without_trailing_blanks(platform::text_up_to_nul(field)));
}

std::string_view known_name(const Catalogue& catalogue, const KnownList& list, int number) {
  const std::vector<std::string>& names = catalogue.*(list.shape.names);
  // Numbers outside the list give an empty view, the same result as a name of blanks only.
  if (number < 0 || number >= static_cast<int>(names.size())) return {};
  return platform::without_trailing_blanks(names[static_cast<std::size_t>(number)]);
}

std::span<const ByteRange> record_other_ranges() { return record_others; }

std::vector<ByteRange> header_other_ranges(std::span<const std::uint8_t, save_layout::save_header_size> header,
                                           int party_size) {
  // Starts with no byte named, marks what the fields cover, then collects the unmarked runs in
  // rising order.
  HeaderMask named{};
  for (const HeaderText& text : header_texts) {
    const auto field = header.subspan(text.offset, text.size);
    // A text of 3 characters in a field of 16 marks 4 bytes and leaves 12 as other bytes. A field
    // filled without a NUL is marked to its end and no further.
    const auto nul = std::find(field.begin(), field.end(), 0);
    // The text and its NUL; what follows the NUL is kept as other bytes.
    mark(named, text.offset, static_cast<std::size_t>(nul - field.begin()) + (nul == field.end() ? 0 : 1));
  }
  mark(named, save_layout::save_date, 2 * save_layout::save_date_values);
  for (const std::uint64_t offset : {save_layout::florins, save_layout::groschens, save_layout::pfennigs,
                                     save_layout::fame, save_layout::bank_notes, save_layout::stone_quality}) {
    mark(named, offset, 2);
  }
  mark(named, save_layout::party_size, 1);
  mark(named, save_layout::character_count, 1);
  for (int member = 0; member < party_size; ++member) {
    // Only the second byte of an entry is marked; its remaining bytes, and entries past the party
    // size, stay among the other bytes.
    mark(named, save_layout::party_list + save_layout::party_entry_size * static_cast<std::uint64_t>(member) + 1, 1);
  }
  std::vector<ByteRange> ranges;
  for (std::size_t i = 0; i < named.size();) {
    if (named[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < named.size() && !named[end]) ++end;
    ranges.push_back({i, end - i});
    i = end;
  }
  return ranges;
}

DecodedSave decode_save(std::vector<std::uint8_t> bytes, PartyList party, const Catalogue& catalogue,
                        const DecodedSave* like) {
  DecodedSave save{std::move(bytes), std::move(party), {}, {}};
  // Taken from save.bytes, since the parameter `bytes` has been moved from.
  const std::span<const std::uint8_t> all(save.bytes);
  // The order has to follow the members of PartyValues, not the party_fields table, which puts
  // bank_notes before fame.
  save.party_values = {word_at(all, save_layout::florins),    word_at(all, save_layout::groschens),
                       word_at(all, save_layout::pfennigs),   word_at(all, save_layout::fame),
                       word_at(all, save_layout::bank_notes), word_at(all, save_layout::stone_quality)};
  save.characters.resize(static_cast<std::size_t>(save.party.character_count));
  for (int slot = 0; slot < save.party.character_count; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    DecodedCharacter& character = save.characters[index];
    std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(save_layout::record_offset(slot)),
                save_layout::record_size, character.stored.begin());
    // Comparing the same slot keeps record_slot right in the copy. `like` should come from the
    // same catalogue, because decoding takes the catalogue as input and the copy skips it.
    if (like && index < like->characters.size() && like->characters[index].stored == character.stored) {
      character = like->characters[index];
      continue;
    }
    decode_character(character.stored, catalogue, character.buffers);
    character.buffers.record_slot = slot;
    // Encoding fills record_buffer, so it works on a copy and leaves the decoded buffers as they
    // were.
    EditBuffers rewrite = character.buffers;
    encode_character(rewrite);
    character.rewritten = rewrite.record_buffer;
  }
  return save;
}

platform::Outcome<DecodedSave> read_decoded_save(platform::BinaryFile& file, std::string_view file_name,
                                                 const Catalogue& catalogue, const DecodedSave* like) {
  auto party = read_party_list(file, file_name, FileNaming::always);
  if (!party) return party.refusal();
  std::vector<std::uint8_t> bytes(file.size());
  // A short read is refused here, before any decoding, so a partly filled buffer is not taken for
  // a save.
  if (!file.read_whole_at(0, bytes)) return not_read_whole(file_name);
  return decode_save(std::move(bytes), std::move(party).value(), catalogue, like);
}

std::span<const std::uint8_t, save_layout::save_header_size> header_bytes(const DecodedSave& save) {
  return std::span(save.bytes).first<save_layout::save_header_size>();
}

std::span<const std::uint8_t> bytes_after_records(const DecodedSave& save) {
  // Empty when the file ends with its last record; the file must be at least as long as its
  // records require.
  return std::span(save.bytes).subspan(save_layout::length_for_records(save.party.character_count));
}

std::array<std::int16_t, save_layout::save_date_values> save_date(const DecodedSave& save) {
  std::array<std::int16_t, save_layout::save_date_values> date{};
  for (std::size_t i = 0; i < date.size(); ++i) date[i] = word_at(save.bytes, save_layout::save_date + 2 * i);
  return date;
}

}  // namespace data
