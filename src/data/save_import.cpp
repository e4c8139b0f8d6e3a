/*
 * Works out what has to be written to a saved game so that it says what an edited JSON says.
 * plan_import holds the header against the file, then runs each record through import_character on
 * a copy of its edit buffers, encodes that copy and puts it in the batch when it differs from the
 * record's unchanged rewrite. The checks answer with a Done or an Outcome, and the first refusal
 * ends the import, so a half-filled buffer or plan is never handed back. Key sets are checked
 * before the values are fetched, since Json::at throws on a missing key.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "data/character_codec.h"
#include "data/save_json.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"

namespace data {
namespace {

using platform::Done;
using platform::Outcome;
using platform::Refusal;

// Where a value lies in the JSON ("characters[3].equipment[0].item"), put
// into words only for a refusal: most values of a large save are taken
// without one.
class Path {
 public:
  Path() = default;
  // Keeps the parent's address and a view of the key, no copies, so both must outlive this Path. A
  // nested temporary such as member(member(path, group), name) lasts until the end of the full
  // expression, which is long enough for a call's argument.
  Path(const Path& parent, std::string_view key) : parent_(&parent), key_(key) {}
  Path(const Path& parent, std::size_t index) : parent_(&parent), index_(index), is_index_(true) {}

  bool is_whole_save() const { return parent_ == nullptr; }

  // Recurses up to the root, which gives an empty text; that is why the first key gets no dot
  // before it: "", then "characters", then "characters[3]", then "characters[3].slot".
  std::string text() const {
    if (parent_ == nullptr) return {};
    std::string text = parent_->text();
    if (is_index_) return text + "[" + std::to_string(index_) + "]";
    return text.empty() ? std::string(key_) : text + "." + std::string(key_);
  }

 private:
  const Path* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  // Tells the two kinds of step apart, as an index of 0 looks the same as an index that was not
  // set.
  bool is_index_ = false;
};

// The saved game itself, where every path begins.
const Path whole_save;

Path member(const Path& path, std::string_view key) { return {path, key}; }

Path element(const Path& path, std::size_t index) { return {path, index}; }

Refusal at(const Path& path, const std::string& reason) { return {path.text() + ": " + reason}; }

Refusal at(std::string_view place, const std::string& reason) { return {std::string(place) + ": " + reason}; }

// What a value is, for "... is needed, not X".
std::string described(const Json& json) {
  if (json.is_object()) return "an object";
  if (json.is_array()) return "an array";
  std::string text = json.dump();
  // A longer dump is cut to 37 bytes plus three dots, so what is quoted stays within 40.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Equal as JSON values, whatever the order of the keys.
bool same_value(const Json& a, const Json& b) {
  // Json is an ordered_json, whose own == compares objects in the order of their keys. Objects are
  // therefore matched key by key here; with equal sizes, finding each key of `a` in `b` also
  // proves that `b` has no other.
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key) || !same_value(value, b.at(key))) return false;
    }
    return true;
  }
  // Goes through same_value again for the elements, so that objects inside an array are also
  // compared whatever their key order. Arrays of different lengths are unequal.
  if (a.is_array() && b.is_array()) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_value);
  }
  // Reached by plain values and by values of different kinds. Numbers compare by value, so 3 and
  // 3.0 are equal here, although whole_number refuses 3.0.
  return a == b;
}

// `json` is an object with the keys of `expected` and no others.
Done has_keys_of(const Json& json, const Json& expected, const Path& path) {
  if (!json.is_object()) {
    // The path of the whole save has an empty text, so the refusal needs a name of its own in
    // front of the colon.
    return path.is_whole_save() ? at("the saved game", "an object is needed, not " + described(json))
                                : at(path, "an object is needed, not " + described(json));
  }
  // Missing keys are looked for before unknown ones, so a misspelt key is reported as the right
  // key missing, not as the wrong one being there. The values of `expected` play no part.
  for (const auto& [key, value] : expected.items()) {
    if (!json.contains(key)) return at(member(path, key), "missing");
  }
  for (const auto& [key, value] : json.items()) {
    if (!expected.contains(key)) return at(member(path, key), "not a field of a saved game");
  }
  return {};
}

Done is_array(const Json& json, const Path& path) {
  if (json.is_array()) return {};
  return at(path, "an array is needed, not " + described(json));
}

Outcome<long long> whole_number(const Json& json, const Path& path) {
  // Unsigned has to be asked first: is_number_integer is true for unsigned numbers as well, and
  // fetching one above the long long maximum as a signed number would change its value.
  if (json.is_number_unsigned()) {
    const std::uint64_t value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
      return at(path, std::to_string(value) + " is more than any number of a saved game");
    }
    return static_cast<long long>(value);
  }
  if (json.is_number_integer()) return json.get<long long>();
  // Numbers with a fraction or an exponent end here too, even 3.0, because the parser holds them
  // as floating point.
  return at(path, "a whole number is needed, not " + described(json));
}

Done within(long long value, NumberRange range, const Path& path) {
  // Both ends of the range are allowed values.
  if (value > range.high) return at(path, std::to_string(value) + " is more than " + std::to_string(range.high));
  if (value < range.low) return at(path, std::to_string(value) + " is less than " + std::to_string(range.low));
  return {};
}

// A number that the screens check only when it is changed: a stored value
// out of range stays as long as it is given back as it was.
Outcome<int> changed_number(const Json& json, const Path& path, int current, NumberRange range) {
  const auto value = whole_number(json, path);
  if (!value) return value.refusal();
  // Comes before the range check, which is what lets an odd stored value through: with a range of
  // 0 to 99 and 120 stored, 120 is taken and 121 refused. The comparison is made in long long,
  // before any narrowing, so a huge number cannot pass for the current one.
  if (*value == current) return current;
  if (Done fits = within(*value, range, path); !fits) return fits.refusal();
  return static_cast<int>(*value);
}

// A text in code page 437, as a field of `width` characters takes it typed.
Outcome<std::string> cp437_text(const Json& json, const Path& path, int width) {
  if (!json.is_string()) return at(path, "a text is needed, not " + described(json));
  const std::string& utf8 = json.get_ref<const std::string&>();
  // Plain ASCII, as most names are, is its own code page 437.
  if (utf8.size() <= static_cast<std::size_t>(width) &&
      std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
    // In ASCII a byte is a character, so the byte count already proved that the text fits the
    // width.
    return utf8;
  }
  const std::u32string characters = platform::utf8_characters(json.get_ref<const std::string&>());
  // The width counts characters, not UTF-8 bytes: five umlauts are ten bytes but need room for
  // five. ASCII texts longer than the width also come this way and are refused here.
  if (characters.size() > static_cast<std::size_t>(width)) {
    return at(path, std::to_string(characters.size()) + " characters, room for " + std::to_string(width));
  }
  std::string text;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const auto code = platform::unicode_to_cp437(characters[i]);
    if (!code || !platform::cp437_is_text_character(*code)) {
      // The position is counted from 1, as a reader of the message would count.
      return at(path, "character " + std::to_string(i + 1) + " is none that the editor takes in code page 437");
    }
    text += static_cast<char>(*code);
  }
  return text;
}

Done must_match(const Json& json, const Json& expected, const Path& path, std::string_view what) {
  if (same_value(json, expected)) return {};
  return at(path, std::string(what));
}

constexpr std::string_view kept_as_stored = "differs from the file; the editor does not change it";

Done import_scores(const Json& json, const Json& expected, const Path& path, EditBuffers& buffers) {
  // The keys of all groups are checked before a score is fetched below. The groups themselves are
  // known to be there, because import_character has checked the record's keys by then.
  for (const std::string_view group : score_groups) {
    if (Done keys = has_keys_of(json.at(group), expected.at(group), member(path, group)); !keys) return keys;
  }
  for (const ScoreField& score : score_fields) {
    // The reference serves twice: it gives the stored score to compare with, then takes the new
    // one.
    std::int16_t& value = buffers.edit_scores[static_cast<std::size_t>(score.index)];
    const auto taken = changed_number(json.at(score.group).at(score.name),
                                      member(member(path, score.group), score.name), value, byte_range);
    if (!taken) return taken.refusal();
    value = static_cast<std::int16_t>(*taken);
  }
  return {};
}

// A record's keys as the export gives them, each group of scores with its
// own: what every record of the JSON is held against, made once.
const Json& record_keys() {
  // Built at the first call and shared from then on. The nulls are placeholders, as has_keys_of
  // reads keys alone; the score groups are real objects because import_scores checks their inner
  // keys against them.
  static const Json keys = [] {
    Json record;
    record["slot"] = nullptr;
    for (const RecordText& field : record_texts) record[field.key] = nullptr;
    for (const RecordNumber& field : record_numbers) record[field.key] = nullptr;
    for (const std::string_view group : score_groups) record[group] = Json::object();
    for (const ScoreField& score : score_fields) record[score.group][score.name] = nullptr;
    record["equipment"] = nullptr;
    for (const KnownList& list : known_lists) record[list.key] = nullptr;
    record["other_bytes"] = nullptr;
    record["until_rewritten"] = nullptr;
    return record;
  }();
  return keys;
}

const Json& equipment_row_keys() {
  // These keys must cover those that row_values fetches, since it relies on this check before
  // calling at().
  static const Json keys = [] {
    Json row;
    for (const char* key : {"code", "item", "quantity", "quality", "extra", "wt"}) row[key] = nullptr;
    return row;
  }();
  return keys;
}

// An equipment row as the JSON gives it, before any range check. The numbers stay long long so
// that comparing them with the narrower stored fields is exact: 65541 does not pass for 5, as it
// would once cut to 16 bits.
struct RowValues {
  long long code;
  std::string item;  // code page 437, blank-padded
  long long quantity;
  long long quality;
  long long extra;
  long long wt;
};

Outcome<RowValues> row_values(const Json& json, const Path& path) {
  // Checks shape and types only. Ranges wait for take_number, because whether a number has to be
  // in range depends on the stored rows.
  if (Done keys = has_keys_of(json, equipment_row_keys(), path); !keys) return keys.refusal();
  RowValues values{};
  for (const auto& [key, slot] : {std::pair{"code", &RowValues::code},
                                  {"quantity", &RowValues::quantity},
                                  {"quality", &RowValues::quality},
                                  {"extra", &RowValues::extra},
                                  {"wt", &RowValues::wt}}) {
    const auto number = whole_number(json.at(key), member(path, key));
    if (!number) return number.refusal();
    // `slot` is a pointer to a member of RowValues, so one loop fills the five number fields, each
    // from the key of its name.
    values.*slot = *number;
  }
  const auto item = cp437_text(json.at("item"), member(path, "item"), item_name_width);
  if (!item) return item.refusal();
  // Padded to the same width as padded_name and the item index use; without that, equal names
  // would not compare equal.
  values.item = platform::blank_padded(*item, item_name_width);
  return values;
}

std::string padded_name(const EquipmentRow& row) {
  // Cuts the name at its NUL before padding, so whatever bytes follow the NUL do not count in a
  // comparison.
  return platform::blank_padded(platform::text_up_to_nul(row.row_name), item_name_width);
}

// Names of the catalogue, sorted with their numbers, so that a name a JSON
// gives is found by a search instead of a pass over them all; the lowest
// number where names repeat, as a pass would find it first.
class NameIndex {
 public:
  void add(std::string name, int number) { names_.emplace_back(std::move(name), number); }
  // Must run after the last add and before the first find, which searches by halving. Pairs sort
  // by name and then by number, so a name held by 7 and 2 ends up as 2, 7, and the search stops at
  // 2.
  void sort() { std::sort(names_.begin(), names_.end()); }
  std::optional<int> find(std::string_view name) const {
    const auto found =
        std::lower_bound(names_.begin(), names_.end(), name,
                         [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
    // lower_bound gives the first entry not less than the name, which can be the end or a
    // different name that sorts after it.
    if (found == names_.end() || found->first != name) return std::nullopt;
    return found->second;
  }

 private:
  std::vector<std::pair<std::string, int>> names_;
};

// The catalogue and its names indexed, made once an import.
struct ImportTables {
  explicit ImportTables(const Catalogue& of) : catalogue(of) {
    // Item names are indexed padded, since import_equipment searches with the padded name of a
    // RowValues.
    for (int row = 0; row < catalogue.item_name_count; ++row) {
      items.add(platform::blank_padded(catalogue.item_name_list.row(row), item_name_width), row);
    }
    items.sort();
    for (std::size_t k = 0; k < known_lists.size(); ++k) {
      const auto count = static_cast<int>((catalogue.*(known_lists[k].shape.names)).size());
      for (int number = 0; number < count; ++number) {
        // Indexed as known_name gives it, without padding; known_number cuts the trailing blanks
        // off before it searches here.
        known[k].add(std::string(known_name(catalogue, known_lists[k], number)), number);
      }
      known[k].sort();
    }
  }

  // A reference, so the catalogue must outlive the tables.
  const Catalogue& catalogue;
  NameIndex items;
  // One index for each known list, under the same position as in known_lists.
  std::array<NameIndex, known_lists.size()> known;
};

// The rows the file holds, each with its item's name padded as an imported
// row's is, made once a record.
struct StoredRow {
  EquipmentRow row;
  std::string item;
};

std::vector<StoredRow> stored_rows(std::span<const EquipmentRow> rows) {
  std::vector<StoredRow> stored;
  stored.reserve(rows.size());
  // Keeps the order of the file's rows, so the first match in same_item_row is the first in the
  // file.
  for (const EquipmentRow& row : rows) stored.push_back({row, padded_name(row)});
  return stored;
}

// A row whose item, code, extra and wt are those of a row the file holds
// keeps them: only its quantity and quality can have changed, and each is
// checked when it differs from every such row's.
std::optional<EquipmentRow> same_item_row(const RowValues& values, std::span<const StoredRow> stored) {
  for (const StoredRow& kept : stored) {
    const EquipmentRow& row = kept.row;
    // The stored code is compared as an unsigned 16-bit number: a row_code of -1 matches 65535 in
    // the JSON, not -1.
    if (kept.item == values.item && static_cast<std::uint16_t>(row.row_code) == values.code &&
        row.row_extra == values.extra && row.row_wt == values.wt) {
      // Hands back the whole stored row, quantity and quality included; take_number then
      // overwrites those two with the JSON's.
      return row;
    }
  }
  return std::nullopt;
}

// Extra and wt come with the item: a row that keeps the item and code of
// a stored row cannot change them on their own.
Done follows_its_item(const RowValues& values, std::span<const StoredRow> stored, const Path& path) {
  // Called once same_item_row has found nothing, so a stored row with the same item and code must
  // differ in extra or wt, and the first such row gives the refusal. Getting through therefore
  // means that no stored row shares both item and code.
  for (const StoredRow& stored_row : stored) {
    const EquipmentRow& row = stored_row.row;
    if (stored_row.item != values.item || static_cast<std::uint16_t>(row.row_code) != values.code) continue;
    for (const auto& [key, given, kept] :
         {std::tuple{"extra", values.extra, row.row_extra}, std::tuple{"wt", values.wt, row.row_wt}}) {
      if (given != kept) {
        return at(member(path, key), std::to_string(given) + " is not the item's " + std::to_string(kept) +
                                         "; it changes only with the item");
      }
    }
  }
  return {};
}

Done take_number(long long value, const Path& path, NumberRange range, std::span<const EquipmentRow> same_item,
                 std::int16_t EquipmentRow::*field, EquipmentRow& row) {
  // With an empty `same_item`, as for a newly chosen item, this is false and the range always
  // applies. Otherwise a number that one of those rows already holds is taken even when out of
  // range.
  const bool as_stored =
      std::any_of(same_item.begin(), same_item.end(), [&](const EquipmentRow& r) { return r.*field == value; });
  if (!as_stored) {
    if (Done fits = within(value, range, path); !fits) return fits;
  }
  row.*field = static_cast<std::int16_t>(value);
  return {};
}

// The rows as the equipment editor leaves them: a row naming the item of a
// stored row keeps its code, extra and wt; another takes them from the
// catalogue, as choosing the item in the editor does; a row with a blank
// item is dropped.
Done import_equipment(const Json& json, const Path& path, const ImportTables& tables, EditBuffers& buffers) {
  if (Done array = is_array(json, path); !array) return array;
  if (json.size() > static_cast<std::size_t>(equipment_row_count)) {
    return at(path, std::to_string(json.size()) + " items, room for " + std::to_string(equipment_row_count));
  }
  // Copied from the buffers while they still hold the file's rows. The new rows are built apart,
  // so each is compared with what the file holds and not with rows imported before it.
  const std::vector<StoredRow> stored =
      stored_rows(std::span(buffers.equipment_rows.data(), static_cast<std::size_t>(buffers.edit_equipment_count)));
  std::array<EquipmentRow, equipment_row_count> rows{};
  // Places that the JSON does not fill stay cleared, which is how a row left out of the array is
  // removed.
  for (EquipmentRow& row : rows) clear_equipment_row(row);
  for (std::size_t i = 0; i < json.size(); ++i) {
    const Path row_path = element(path, i);
    const auto values = row_values(json.at(i), row_path);
    if (!values) return values.refusal();
    EquipmentRow& row = rows[i];
    // The row's keys and types have been checked by now, but its numbers are not held to a range.
    // Its place stays cleared, and the rows after it are not moved up here.
    if (is_blank_item_name(values->item)) continue;
    std::vector<EquipmentRow> same_item;
    if (const auto kept = same_item_row(*values, stored)) {
      row = *kept;
      for (const StoredRow& other : stored) {
        // Wider than same_item_row: item and code are enough, whatever the extra and wt. If the
        // file holds two rows of an item with quantities 3 and 250, either imported row may carry
        // 250, so rows can be reordered without a range refusal.
        if (other.item == values->item && other.row.row_code == kept->row_code) same_item.push_back(other.row);
      }
    } else {
      if (Done follows = follows_its_item(*values, stored, row_path); !follows) return follows;
      const auto item_row = tables.items.find(values->item);
      if (!item_row) {
        return at(member(row_path, "item"),
                  "\"" + platform::cp437_to_utf8(platform::without_trailing_blanks(values->item)) +
                      "\" is not an item of the catalogue");
      }
      // The code, extra and wt in the JSON are not used on this branch, so changing just the
      // item's name, with the old item's numbers left beside it, is enough to change the item.
      take_item(row, tables.catalogue, *item_row);
    }
    if (Done taken = take_number(values->quantity, member(row_path, "quantity"), quantity_range, same_item,
                                 &EquipmentRow::row_quantity, row);
        !taken) {
      return taken;
    }
    if (Done taken = take_number(values->quality, member(row_path, "quality"), quality_range, same_item,
                                 &EquipmentRow::row_quality, row);
        !taken) {
      return taken;
    }
  }
  // Replaces the rows in one go, once each of them has been taken.
  buffers.equipment_rows = rows;
  return {};
}

// One saint or formula: {"number": N, "name": "..."}, either of the two
// alone, or both when they agree.
Outcome<int> known_number(const Json& json, const Path& path, const ImportTables& tables, std::size_t list_index) {
  const KnownList& list = known_lists[list_index];
  const Catalogue& catalogue = tables.catalogue;
  if (!json.is_object()) return at(path, "an object is needed, not " + described(json));
  // Looks for unknown keys only, not missing ones, because either of the two may be left out.
  for (const auto& [key, value] : json.items()) {
    if (key != "number" && key != "name") return at(member(path, key), "not a field of a saved game");
  }
  const std::string kind(list.kind);
  std::optional<int> number;
  if (json.contains("number")) {
    const auto given = whole_number(json.at("number"), member(path, "number"));
    if (!given) return given.refusal();
    // The number becomes an index into the list's flags in import_known, so it is held to the
    // list's room: a room of 10 allows 0 to 9.
    if (Done fits = within(*given, {0, list.shape.room - 1}, member(path, "number")); !fits) return fits.refusal();
    number = static_cast<int>(*given);
  }
  // A null name is accepted beside a number whose catalogue name is empty. Any other null goes on
  // to cp437_text and is refused there as not being a text.
  if (!json.contains("name") || (number && json.at("name").is_null() && known_name(catalogue, list, *number).empty())) {
    if (!number) return at(path, "a number or a name is needed");
    return *number;
  }
  const auto name = cp437_text(json.at("name"), member(path, "name"), list.shape.name_cut);
  if (!name) return name.refusal();
  if (number) {
    // With a number given, the name is compared with that number's own name and not searched for.
    // So where two entries share a name, the later one can be reached by its number, while the
    // name alone gives the lowest.
    if (known_name(catalogue, list, *number) == platform::without_trailing_blanks(*name)) return *number;
    return at(member(path, "name"), "\"" + platform::cp437_to_utf8(*name) + "\" is not " + kind + " " +
                                        std::to_string(*number) + " of the catalogue");
  }
  if (const auto found = tables.known[list_index].find(platform::without_trailing_blanks(*name))) return *found;
  return at(member(path, "name"), "\"" + platform::cp437_to_utf8(*name) + "\" is not a " + kind + " of the catalogue");
}

Done import_known(const Json& json, const Path& path, const ImportTables& tables, std::size_t list_index,
                  EditBuffers& buffers) {
  const KnownList& list = known_lists[list_index];
  if (Done array = is_array(json, path); !array) return array;
  const auto flags = list.flags(buffers);
  // The array is the complete list: flags are cleared first, so an entry left out is switched off.
  // An entry given twice just sets its flag again.
  std::fill(flags.begin(), flags.end(), 0);
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto number = known_number(json.at(i), element(path, i), tables, list_index);
    if (!number) return number.refusal();
    flags[static_cast<std::size_t>(*number)] = 1;
  }
  return {};
}

Done import_text(const Json& json, const Path& path, const RecordText& field, EditBuffers& buffers) {
  const auto text = cp437_text(json, path, field.width);
  if (!text) return text.refusal();
  // cp437_text has already held the text to the field's width, so this adds blanks and cuts
  // nothing off.
  platform::put_blank_padded(field.text(buffers), *text, static_cast<std::size_t>(field.width));
  return {};
}

// The record of `slot` changed as `json` says; the buffers hold the result.
Done import_character(const Json& json, const DecodedCharacter& character, std::size_t slot, const Path& path,
                      const ImportTables& tables, EditBuffers& buffers) {
  const Json& expected = record_keys();
  // Has to come first: the at() calls below, and those in import_scores, count on these keys being
  // there.
  if (Done keys = has_keys_of(json, expected, path); !keys) return keys;
  if (Done same = must_match(json.at("slot"), Json(slot), member(path, "slot"),
                             "is not the record's place; records stay in their slots");
      !same) {
    return same;
  }
  for (const RecordText& field : record_texts) {
    if (Done text = import_text(json.at(field.key), member(path, field.key), field, buffers); !text) return text;
  }
  for (const RecordNumber& field : record_numbers) {
    std::int16_t& value = buffers.*field.value;
    const auto number = changed_number(json.at(field.key), member(path, field.key), value, field.range);
    if (!number) return number.refusal();
    value = static_cast<std::int16_t>(*number);
  }
  if (Done scores = import_scores(json, expected, path, buffers); !scores) return scores;
  if (Done equipment = import_equipment(json.at("equipment"), member(path, "equipment"), tables, buffers); !equipment) {
    return equipment;
  }
  for (std::size_t k = 0; k < known_lists.size(); ++k) {
    if (Done known = import_known(json.at(known_lists[k].key), member(path, known_lists[k].key), tables, k, buffers);
        !known) {
      return known;
    }
  }
  // Made from the decoded character and not from the buffers, which hold the changes by now: these
  // bytes are compared with what the file has.
  const Json stored = record_bytes_to_json(character);
  for (const char* kept : {"other_bytes", "until_rewritten"}) {
    if (Done same = must_match(json.at(kept), stored.at(kept), member(path, kept), kept_as_stored); !same) {
      return same;
    }
  }
  return {};
}

// `values` comes in with the file's party values and leaves with the JSON's. The header's other
// fields must equal those of `expected`, or the import is refused.
Done import_header(const Json& json, const Json& expected, PartyValues& values) {
  for (const HeaderText& text : header_texts) {
    if (Done same = must_match(json.at(text.key), expected.at(text.key), member(whole_save, text.key), kept_as_stored);
        !same) {
      return same;
    }
  }
  if (Done same =
          must_match(json.at("save_date"), expected.at("save_date"), member(whole_save, "save_date"), kept_as_stored);
      !same) {
    return same;
  }
  for (const PartyField& field : party_fields) {
    const auto taken =
        changed_number(json.at(field.key), member(whole_save, field.key), values.*(field.value), field.range);
    if (!taken) return taken.refusal();
    values.*(field.value) = static_cast<std::int16_t>(*taken);
  }
  for (const char* counted : {"party_size", "character_count", "party_list"}) {
    // These differences are reported with both values, unlike the other fields here, where
    // kept_as_stored says enough.
    if (Done same = must_match(json.at(counted), expected.at(counted), member(whole_save, counted),
                               json.at(counted).dump() + " does not match the file's " + expected.at(counted).dump());
        !same) {
      return same;
    }
  }
  return must_match(json.at("other_bytes"), expected.at("other_bytes"), member(whole_save, "other_bytes"),
                    kept_as_stored);
}

}  // namespace

Outcome<ImportPlan> plan_import(const DecodedSave& save, const Json& json, const Catalogue& catalogue) {
  Json expected = header_to_json(save);
  // Null stands for "the key must be there": the contents of these two are checked further down,
  // against the save itself.
  expected["characters"] = nullptr;
  expected["bytes_after_records"] = nullptr;
  // Held against the file by matches_fingerprint, not here.
  if (json.is_object() && json.contains(fingerprint_key)) expected[fingerprint_key] = json.at(fingerprint_key);
  if (Done keys = has_keys_of(json, expected, whole_save); !keys) return keys.refusal();
  PartyValues values = save.party_values;
  if (Done header = import_header(json, expected, values); !header) return header.refusal();
  const Json& characters = json.at("characters");
  const Path characters_path = member(whole_save, "characters");
  if (Done array = is_array(characters, characters_path); !array) return array.refusal();
  // Records can be neither added nor removed. Equal counts also make `slot` a valid index into
  // both lists in the loop below.
  if (characters.size() != save.characters.size()) {
    return Refusal{"characters: " + std::to_string(characters.size()) + " records, the file holds " +
                   std::to_string(save.characters.size())};
  }
  const ImportTables tables(catalogue);
  ImportPlan plan;
  if (values != save.party_values) {
    add_party_values(plan.batch, values);
    plan.party_changed = true;
  }
  for (std::size_t slot = 0; slot < characters.size(); ++slot) {
    const DecodedCharacter& character = save.characters[slot];
    // Each record is changed in a copy, so the decoded save stays as read and can still be
    // compared with.
    EditBuffers buffers = character.buffers;
    if (Done taken =
            import_character(characters.at(slot), character, slot, element(characters_path, slot), tables, buffers);
        !taken) {
      return taken.refusal();
    }
    // The edits reach record_buffer through this call, so it must come before the comparison.
    encode_character(buffers);
    // A record that comes out as an unchanged save of it would is left as
    // stored, bytes the next write would replace included.
    if (buffers.record_buffer == character.rewritten) continue;
    add_record(plan.batch, static_cast<int>(slot), buffers.record_buffer);
    ++plan.changed_records;
  }
  if (Done same = must_match(json.at("bytes_after_records"), Json(bytes_after_records_hex(save)),
                             member(whole_save, "bytes_after_records"), kept_as_stored);
      !same) {
    return same.refusal();
  }
  // The JSON was held against every byte of the file: the batch goes in
  // only over the file as it was read.
  if (plan.changes_something()) plan.batch.expect(0, save.bytes);
  // When the JSON describes the file as it is, the plan is empty: nothing in the batch, no changed
  // records.
  return plan;
}

}  // namespace data
