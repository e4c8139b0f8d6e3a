#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/catalogue.h"
#include "data/save_fields.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

// A saved game as JSON and back. Keys come in a fixed order; texts are
// UTF-8 (code page 437 in the file); bytes no field interprets are kept as
// hexadecimal strings keyed by their offset, so that the JSON holds every
// byte of the file.
namespace data {

using Json = nlohmann::ordered_json;

Json save_to_json(const DecodedSave& save, const Catalogue& catalogue);

// Its parts that no field interprets, which an import holds the JSON
// against without exporting the whole save again: the header's fields, a
// record's "other_bytes" and "until_rewritten", "bytes_after_records".
Json header_to_json(const DecodedSave& save);
Json record_bytes_to_json(const DecodedCharacter& character);
std::string bytes_after_records_hex(const DecodedSave& save);

// The key of the fingerprint an export carries: the SHA-256 of the file's
// bytes as they were exported. An export written by hand may leave it out.
inline constexpr std::string_view fingerprint_key = "file_sha256";

// What --export writes: save_to_json and, last, the fingerprint.
Json export_to_json(const DecodedSave& save, const Catalogue& catalogue);

// Done when `json` carries no fingerprint, or that of the file as it is
// now. Refused with "FILE has changed since this export - export it again."
// for another file's, or an older one of this file (an import made since,
// a save, the game), and for a fingerprint that is not one.
platform::Done matches_fingerprint(const DecodedSave& save, const Json& json, std::string_view file_name);

// The JSON text of an export: indented by two, ending in a line feed.
std::string json_text(const Json& json);

// `text` parsed; refused with "SOURCE: line L, column C: what is wrong".
platform::Outcome<Json> parse_json(std::string_view text, std::string_view source);

// What an import writes: the places of the batch, none when the JSON
// describes the file as it is.
struct ImportPlan {
  platform::WriteBatch batch;
  int changed_records = 0;
  bool party_changed = false;
  bool changes_something() const { return party_changed || changed_records > 0; }
};

// The writes that make `save` what `json` describes, with the screens'
// rules: the six party values as the party editor writes them, and every
// changed record encoded as the character editor writes it (item names
// looked up in the catalogue, ranges checked for the values that changed,
// texts in code page 437). A record or the party values that the JSON does
// not change are not written. Refused, with the JSON path and the reason,
// for anything the editor cannot write: a wrong type, a missing or unknown
// key, a value out of range, an unknown item, saint or formula, a text
// without a code page 437 form, and any change of what the editor never
// writes (the texts and date of the header, the party list, the character
// count, bytes no field interprets). The fingerprint is let by: see
// matches_fingerprint.
platform::Outcome<ImportPlan> plan_import(const DecodedSave& save, const Json& json, const Catalogue& catalogue);

}  // namespace data
