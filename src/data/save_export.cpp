/*
 * Turns a decoded save into JSON for the export and parses JSON text back. save_to_json starts
 * from header_to_json, adds one object per record and ends with the bytes behind the last record,
 * so named fields stand beside hex runs of bytes they don't show. Those runs are keyed by their
 * decimal offset within the header or the record. export_to_json adds a hash of the whole file,
 * which matches_fingerprint compares with the save at hand. The functions share no state, and bad
 * input to the last two checks comes back as a refusal.
 */
#include <cstdio>
#include <new>

#include "data/json_checks.h"
#include "data/save_json.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"
#include "platform/sha256.h"

namespace data {
namespace {

// Two lower-case digits per byte, high half first: the bytes 10 and 255 give "0aff", and no bytes
// give an empty string.
std::string hex_of(std::span<const std::uint8_t> bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const std::uint8_t byte : bytes) {
    hex += digits[byte >> 4];
    hex += digits[byte & 0x0F];
  }
  return hex;
}

// Offsets count from the start of `bytes`, and each range has to lie inside it, since subspan
// checks nothing. The range {4, 2} over bytes 10 and 255 becomes "4": "0aff".
Json other_bytes(std::span<const std::uint8_t> bytes, std::span<const ByteRange> ranges) {
  Json json = Json::object();
  for (const ByteRange& range : ranges) {
    json[std::to_string(range.offset)] = hex_of(bytes.subspan(range.offset, range.size));
  }
  return json;
}

// Where the stored record differs from its rewrite: the runs of the file's
// bytes that the next write of the record replaces.
Json until_rewritten(const DecodedCharacter& character) {
  // Stored 01 02 03 04 against rewritten 01 09 08 04 gives {"1": "0203"}: the file's own bytes,
  // not their replacements. A record that would be written back unchanged gives an empty object.
  Json json = Json::object();
  const std::span<const std::uint8_t> stored(character.stored);
  for (std::size_t i = 0; i < stored.size();) {
    if (stored[i] == character.rewritten[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < stored.size() && stored[end] != character.rewritten[end]) ++end;
    json[std::to_string(i)] = hex_of(stored.subspan(i, end - i));
    i = end;
  }
  return json;
}

Json equipment_of(const EditBuffers& buffers) {
  Json rows = Json::array();
  // Rows past the count are left out here; where a rewrite would change their bytes,
  // until_rewritten still shows them.
  for (int i = 0; i < buffers.edit_equipment_count; ++i) {
    const EquipmentRow& row = buffers.equipment_rows[static_cast<std::size_t>(i)];
    Json entry;
    // The cast keeps the code from showing as negative: -1 would come out as 65535.
    entry["code"] = static_cast<std::uint16_t>(row.row_code);
    entry["item"] = utf8_text(row.row_name);
    entry["quantity"] = row.row_quantity;
    entry["quality"] = row.row_quality;
    entry["extra"] = row.row_extra;
    entry["wt"] = row.row_wt;
    rows.push_back(std::move(entry));
  }
  return rows;
}

Json known_of(const EditBuffers& buffers, const Catalogue& catalogue, const KnownList& list) {
  Json known = Json::array();
  const auto flags = list.flags_of(buffers);
  for (std::size_t number = 0; number < flags.size(); ++number) {
    // Any value but zero counts as known, and the flag's value itself is not exported.
    if (flags[number] == 0) continue;
    Json entry;
    entry["number"] = number;
    const std::string_view name = known_name(catalogue, list, static_cast<int>(number));
    // A number the catalogue has no name for, or only a blank one, is still listed, with null as
    // its name.
    entry["name"] = name.empty() ? Json(nullptr) : Json(platform::cp437_to_utf8(name));
    known.push_back(std::move(entry));
  }
  return known;
}

Json character_to_json(const DecodedCharacter& character, int slot, const Catalogue& catalogue) {
  const EditBuffers& buffers = character.buffers;
  Json json;
  json["slot"] = slot;
  for (const RecordText& field : record_texts) json[field.key] = utf8_text(field.text_of(buffers));
  for (const RecordNumber& field : record_numbers) json[field.key] = buffers.*field.value;
  for (const std::string_view group : score_groups) json[group] = Json::object();
  for (const ScoreField& score : score_fields) {
    json[score.group][score.name] = buffers.edit_scores[static_cast<std::size_t>(score.index)];
  }
  json["equipment"] = equipment_of(buffers);
  for (const KnownList& list : known_lists) json[list.key] = known_of(buffers, catalogue, list);
  // Merges the two byte objects into the record's own object, beside its fields. update replaces a
  // key that is already there, so no field table may use "other_bytes" or "until_rewritten" as a
  // key.
  json.update(record_bytes_to_json(character));
  return json;
}

}  // namespace

Json header_to_json(const DecodedSave& save) {
  const auto header = header_bytes(save);
  Json json;
  for (const HeaderText& text : header_texts) {
    // As stored, trailing blanks too: nothing rewrites these texts.
    const std::span<const char> field(reinterpret_cast<const char*>(header.data()) + text.offset, text.size);
    json[text.key] = platform::cp437_to_utf8(platform::text_up_to_nul(field));
  }
  json["save_date"] = save_date(save);
  for (const PartyField& field : party_fields) json[field.key] = save.party_values.*(field.value);
  json["party_size"] = save.party.party_size;
  json["character_count"] = save.party.character_count;
  json["party_list"] = save.party.party_slots;
  // The party size matters here because the slot byte of each member counts as named, while the
  // rest of the party list goes out as hex.
  json["other_bytes"] = other_bytes(header, header_other_ranges(header, save.party.party_size));
  return json;
}

// The two objects are found independently, one from fixed ranges and one by comparing with the
// rewrite, so nothing here keeps a byte from appearing in both.
Json record_bytes_to_json(const DecodedCharacter& character) {
  Json json;
  json["other_bytes"] = other_bytes(character.stored, record_other_ranges());
  json["until_rewritten"] = until_rewritten(character);
  return json;
}

std::string bytes_after_records_hex(const DecodedSave& save) { return hex_of(bytes_after_records(save)); }

Json save_to_json(const DecodedSave& save, const Catalogue& catalogue) {
  Json json = header_to_json(save);
  Json characters = Json::array();
  for (std::size_t slot = 0; slot < save.characters.size(); ++slot) {
    characters.push_back(character_to_json(save.characters[slot], static_cast<int>(slot), catalogue));
  }
  json["characters"] = std::move(characters);
  json["bytes_after_records"] = bytes_after_records_hex(save);
  return json;
}

Json export_to_json(const DecodedSave& save, const Catalogue& catalogue) {
  Json json = save_to_json(save, catalogue);
  // Hashes all bytes of the file, so a change in a byte that no field interprets alters the
  // fingerprint too.
  json[fingerprint_key] = platform::sha256_hex(save.bytes);
  return json;
}

platform::Done matches_fingerprint(const DecodedSave& save, const Json& json, std::string_view file_name) {
  // JSON without a fingerprint passes, as does JSON that is no object; this function refuses only
  // a fingerprint that is malformed or differs.
  if (!json.is_object() || !json.contains(fingerprint_key)) return {};
  const Json& fingerprint = json.at(fingerprint_key);
  if (!fingerprint.is_string()) {
    return platform::Refusal{std::string(fingerprint_key) + ": the SHA-256 of the file is needed, not " +
                             fingerprint.type_name()};
  }
  if (fingerprint.get<std::string>() == platform::sha256_hex(save.bytes)) return {};
  return platform::Refusal{std::string(file_name) + " has changed since this export - export it again."};
}

// Indents by two blanks. dump throws on a string that is not valid UTF-8, so text from a save has
// to be converted before it gets here.
std::string json_text(const Json& json) { return json.dump(2) + "\n"; }

platform::Outcome<Json> parse_json(std::string_view text, std::string_view source) {
  // Checked before parsing, so an oversized text costs no parse; a text of exactly the limit is
  // still accepted.
  if (text.size() > json_size_limit) return platform::Refusal{std::string(source) + ": too large for a saved game"};
  try {
    Json values;
    if (platform::Done checked = parse_checked_json(text, source, values); !checked) return checked.refusal();
    return values;
  } catch (const std::bad_alloc&) {
    return platform::Refusal{std::string(source) + ": too large for a saved game"};
  } catch (const Json::exception& error) {
    // nlohmann says "[json.exception.parse_error.101] parse error at line 2,
    // column 5: syntax error ..." or, for a number too large for any type,
    // "[json.exception.out_of_range.406] number overflow parsing '1e999'":
    // the place and the reason are what counts.
    const std::string what = error.what();
    const std::size_t place = what.find("line ");
    const std::size_t reason = what.find("] ");
    return platform::Refusal{std::string(source) + ": " +
                             (place != std::string::npos  ? what.substr(place)
                              : reason != std::string::npos ? what.substr(reason + 2)
                                                            : what)};
  }
}

}  // namespace data
