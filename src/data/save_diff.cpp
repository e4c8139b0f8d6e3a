/*
 * Compares two decoded saves and puts what differs into words. differences_of_saves goes through
 * the header, the character slots and the bytes after the records, and its helpers append to one
 * list, so the order of the calls is the order of the lines. Named fields are compared by their
 * decoded values; bytes that no field line can account for are named by cause or just counted. The
 * functions at the end turn the list into full lines or one short text.
 */
#include "data/save_diff.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "data/save_layout.h"
#include "platform/cp437.h"
#include "platform/fixed_text.h"
#include "platform/joined_text.h"

namespace data {
namespace {

using Differences = std::vector<SaveDifference>;

// Where a difference lies: the place, and a slot's character.
struct Subject {
  std::string place;
  // Set for lines about a character slot; empty for those about the game, the party or the file.
  std::optional<std::string> name;
};

// The subject is copied, since several lines can share it; the text of the change is moved in.
void add(Differences& lines, const Subject& subject, std::string change) {
  lines.push_back({subject.place, subject.name, std::move(change)});
}

// For example, "wt", "3" and "5" give "wt 3 -> 5".
std::string change(std::string_view what, const std::string& from, const std::string& to) {
  return platform::joined_text({what, " ", from, " -> ", to});
}

// The quotes make an empty text, or blanks at its ends, visible in a line.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Stored values 12, 4, 1400 and 9 read "12/5/1400 9".
std::string date_text(const std::array<std::int16_t, save_layout::save_date_values>& date) {
  // As the game list shows it: the second value is stored one less.
  return std::to_string(date[0]) + "/" + std::to_string(date[1] + 1) + "/" + std::to_string(date[2]) + " " +
         std::to_string(date[3]);
}

// Slots 0, 2 and 5 give "0 2 5"; an empty list gives "none", so that neither side of the arrow is
// blank.
std::string slots_text(const std::vector<int>& slots) {
  std::string text;
  for (const int slot : slots) {
    if (!text.empty()) text += ' ';
    text += std::to_string(slot);
  }
  return text.empty() ? "none" : text;
}

// The bytes that differ and are counted; most are equal, so that is asked
// first.
int count_differing(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                    const std::vector<std::uint8_t>& counted) {
  int differing = 0;
  // Stops at the end of the shorter span. `counted` is indexed without a check, so it needs an
  // entry for each byte compared.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i] != b[i] && counted[i] != 0;
  return differing;
}

std::string bytes_differ(int count) {
  return std::to_string(count) + (count == 1 ? " other byte differs" : " other bytes differ");
}

// Fields with a name come first: texts, date, party values, members and the number of characters.
// The header bytes outside them are then counted in one line.
void header_lines(const DecodedSave& before, const DecodedSave& after, Differences& lines) {
  const auto a = header_bytes(before);
  const auto b = header_bytes(after);
  for (const HeaderText& text : header_texts) {
    // The field is cut at its NUL before comparing, so headers that differ only past it give no
    // line here.
    const auto field_of = [&](std::span<const std::uint8_t, save_layout::save_header_size> header) {
      return platform::text_up_to_nul(std::span(reinterpret_cast<const char*>(header.data()) + text.offset, text.size));
    };
    if (field_of(a) != field_of(b)) {
      add(lines, {"game", {}},
          change(text.key, quoted(platform::cp437_to_utf8(field_of(a))), quoted(platform::cp437_to_utf8(field_of(b)))));
    }
  }
  if (save_date(before) != save_date(after)) {
    add(lines, {"game", {}}, change("save_date", date_text(save_date(before)), date_text(save_date(after))));
  }
  for (const PartyField& field : party_fields) {
    const int from = before.party_values.*(field.value);
    const int to = after.party_values.*(field.value);
    if (from != to) add(lines, {"party", {}}, change(field.key, std::to_string(from), std::to_string(to)));
  }
  // The order counts too: members 0 1 against 1 0 give a line.
  if (before.party.party_slots != after.party.party_slots) {
    add(lines, {"party", {}}, change("members", slots_text(before.party.party_slots),
                                       slots_text(after.party.party_slots)));
  }
  if (before.party.character_count != after.party.character_count) {
    add(lines, {"characters", {}},
        std::to_string(before.party.character_count) + " -> " + std::to_string(after.party.character_count));
  }
  // Marks with 1 the header bytes to be counted. Which ranges these are depends on the party size,
  // which may differ between the saves, so the ranges of both are marked: a byte counted under
  // either size is not missed.
  std::vector<std::uint8_t> other(save_layout::save_header_size, 0);
  for (const DecodedSave* save : {&before, &after}) {
    for (const ByteRange& range : header_other_ranges(header_bytes(*save), save->party.party_size)) {
      std::fill_n(other.begin() + static_cast<std::ptrdiff_t>(range.offset), range.size, 1);
    }
  }
  if (const int differing = count_differing(a, b, other); differing > 0) {
    add(lines, {"header", {}}, bytes_differ(differing));
  }
}

std::string row_name(const EquipmentRow& row) { return utf8_text(row.row_name); }

// Pairs the rows of the two lists by code and name, then reports rows gone, rows added, values
// changed in paired rows and, last, a mere change of order. Each edit_equipment_count must lie
// between 0 and the number of rows held, as it sets the length of a span.
void equipment_lines(const EditBuffers& a, const EditBuffers& b, const Subject& subject,
                     Differences& lines) {
  const std::span<const EquipmentRow> before(a.equipment_rows.data(), static_cast<std::size_t>(a.edit_equipment_count));
  const std::span<const EquipmentRow> after(b.equipment_rows.data(), static_cast<std::size_t>(b.edit_equipment_count));
  std::vector<bool> matched(before.size(), false);
  // before.size() is no valid row index, so here it stands for "no partner".
  std::vector<std::size_t> match_of(after.size(), before.size());
  for (std::size_t j = 0; j < after.size(); ++j) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      // A row already paired is passed over, so rows that repeat pair off one to one. Two equal
      // rows before and one after leave the second unmatched, and it is listed as gone.
      if (matched[i] || before[i].row_code != after[j].row_code || before[i].row_name != after[j].row_name) continue;
      matched[i] = true;
      match_of[j] = i;
      break;
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) add(lines, subject, "- " + row_name(before[i]) + " x" + std::to_string(before[i].row_quantity));
  }
  bool in_order = true;
  for (std::size_t j = 0; j < after.size(); ++j) {
    const EquipmentRow& to = after[j];
    if (match_of[j] == before.size()) {
      add(lines, subject, "+ " + row_name(to) + " x" + std::to_string(to.row_quantity));
      continue;
    }
    // Cleared by the first paired row found at another position. Rows added or removed can shift
    // positions too, which is why the flag alone is not reported.
    in_order = in_order && match_of[j] == j;
    const EquipmentRow& from = before[match_of[j]];
    if (from.row_quantity == to.row_quantity && from.row_quality == to.row_quality && from.row_wt == to.row_wt &&
        from.row_extra == to.row_extra) {
      continue;
    }
    const std::string name = row_name(to);
    if (from.row_quantity != to.row_quantity) {
      add(lines, subject, name + " x" + std::to_string(from.row_quantity) + " -> x" + std::to_string(to.row_quantity));
    }
    // Each column is a label with a pointer to its member, so one loop serves all three, and a row
    // can give a line for each.
    for (const auto& [label, value] : {std::pair{"quality", &EquipmentRow::row_quality},
                                       {"wt", &EquipmentRow::row_wt}, {"extra", &EquipmentRow::row_extra}}) {
      if (from.*value != to.*value) {
        add(lines, subject, name + " " + change(label, std::to_string(from.*value), std::to_string(to.*value)));
      }
    }
  }
  // Said only when both lists hold the same rows. A B against B A gives the line; A B against B
  // alone shifts B as well, but the removed row already tells that.
  if (!in_order && before.size() == after.size() && std::ranges::all_of(matched, [](bool m) { return m; })) {
    add(lines, subject, "equipment in another order");
  }
}

// Compares the flags of each known list and gives a line for each entry gained or lost.
void known_lines(const EditBuffers& a, const EditBuffers& b, const Catalogue& catalogue, const Subject& subject,
                 Differences& lines) {
  for (const KnownList& list : known_lists) {
    const auto from = list.flags_of(a);
    const auto to = list.flags_of(b);
    if (std::ranges::equal(from, to)) continue;
    // `to` is indexed by the length of `from`, so both sets of flags must be equally long.
    for (std::size_t number = 0; number < from.size(); ++number) {
      // Any nonzero flag means known, so a change from 1 to 2 gives no line.
      if ((from[number] != 0) == (to[number] != 0)) continue;
      const std::string_view name = known_name(catalogue, list, static_cast<int>(number));
      // An entry the catalogue has no name for is shown by its kind and number, so the change is
      // still reported.
      const std::string named = name.empty() ? std::string(list.kind) + " #" +
                                                   std::to_string(number)
                                             : std::string(list.label) + platform::cp437_to_utf8(name);
      add(lines, subject, (to[number] != 0 ? "knows " : "no longer knows ") + named);
    }
  }
}

// The bytes a save of a record writes anew though no field shows them, by
// what that write does to them.
std::string_view rewrite_of(std::size_t offset, int equipment_count) {
  using namespace record_layout;
  // Offsets count from the start of the record; a range takes in its start but not its end.
  const auto within = [offset](std::size_t start, std::size_t size) { return offset >= start && offset < start + size; };
  if (within(char_name, char_name_size)) return "the name's bytes past its end cleared";
  if (within(nickname, nickname_size)) return "the nickname's bytes past its end cleared";
  if (within(formula_bits, formula_bits_size)) return "the spare bits of the formula bytes cleared";
  // With a count of 3, entries 0 to 2 are in use and the old bytes begin at entry 3. A negative
  // count is taken as 0, as the cast would otherwise make it huge.
  const std::size_t first_unused = equipment_entry(static_cast<std::size_t>(std::max(equipment_count, 0)));
  if (offset >= first_unused && within(equipment, equipment_entry_size * equipment_entries)) {
    return "old equipment entries past the count cleared";
  }
  // An empty result means that no cause is known; other_byte_lines then counts the byte.
  return {};
}

std::string bytes_named(std::string_view what, int count) {
  return std::string(what) + ", " + std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// Bytes no field interprets, and bytes that the next write of the record
// replaces (they say nothing that the field lines could). Those that the
// later record holds as a save writes them are named by what the save did;
// the rest are counted.
constexpr std::size_t kEqualBlock = 32;

// Accounts for the differing bytes that the field lines leave untold. `stored` is compared with
// `rewritten` on both sides to tell what a save of the record did from what changed for another
// reason.
void other_byte_lines(const DecodedCharacter& before, const DecodedCharacter& after, const Subject& subject,
                      Differences& lines) {
  // Asked only of the few bytes that differ.
  const auto uninterpreted = [](std::size_t i) {
    return std::ranges::any_of(record_other_ranges(),
                               [i](const ByteRange& range) { return i >= range.offset && i < range.offset + range.size; });
  };
  std::vector<std::pair<std::string_view, int>> named;
  int unexplained = 0;
  for (std::size_t i = 0; i < save_layout::record_size; ++i) {
    // Most of a record is as it was: equal blocks are passed over whole.
    if (i % kEqualBlock == 0 && i + kEqualBlock <= save_layout::record_size &&
        std::memcmp(&before.stored[i], &after.stored[i], kEqualBlock) == 0) {
      // The loop's own ++i makes up the full block: from 32, i goes to 63 and then 64. With
      // records of 554 bytes the last ten do not fill a block and are compared one by one.
      i += kEqualBlock - 1;
      continue;
    }
    if (before.stored[i] == after.stored[i]) continue;
    // True when either save holds a byte that writing the record would replace. Say a byte past
    // the name's NUL was 65 and is now 0, and both rewritten records have 0 there: the earlier
    // save differs from its rewritten form, so the byte is looked at further.
    const bool rewritten = before.stored[i] != before.rewritten[i] || after.stored[i] != after.rewritten[i];
    // A byte that is as written in both saves and belongs to a field is left to the lines for that
    // field.
    if (!rewritten && !uninterpreted(i)) continue;
    // A cause is named only when the later save holds what a write puts there; otherwise `what`
    // stays empty and the byte is counted.
    const std::string_view what =
        after.stored[i] == after.rewritten[i] ? rewrite_of(i, after.buffers.edit_equipment_count) : std::string_view{};
    if (what.empty()) {
      ++unexplained;
      continue;
    }
    // Causes are kept in the order first met, each with its own count, so one cause gives one line
    // however many bytes it touched.
    const auto known = std::ranges::find(named, what, &std::pair<std::string_view, int>::first);
    if (known == named.end()) {
      named.emplace_back(what, 1);
    } else {
      ++known->second;
    }
  }
  for (const auto& [what, count] : named) add(lines, subject, bytes_named(what, count));
  if (unexplained > 0) add(lines, subject, bytes_differ(unexplained));
}

Subject record_subject(int slot, const EditBuffers& buffers) {
  return {"slot " + std::to_string(slot), utf8_text(buffers.edit_name)};
}

void character_lines(int slot, const DecodedCharacter& before, const DecodedCharacter& after,
                     const Catalogue& catalogue, Differences& lines) {
  // Identical bytes decode alike, so an unchanged record is done with at once.
  if (before.stored == after.stored) return;
  const EditBuffers& a = before.buffers;
  const EditBuffers& b = after.buffers;
  // Named after the earlier save, so the lines of a renamed character all carry the old name, even
  // the one that tells the new.
  const Subject subject = record_subject(slot, a);
  for (const RecordText& field : record_texts) {
    // Compared as stored; the conversion to UTF-8 is made only for texts that differ.
    if (std::ranges::equal(field.text_of(a), field.text_of(b))) continue;
    const std::string from = utf8_text(field.text_of(a)), to = utf8_text(field.text_of(b));
    add(lines, subject, change(field.label, field.quoted ? quoted(from) : from, field.quoted ? quoted(to) : to));
  }
  for (const RecordNumber& field : record_numbers) {
    const std::int16_t from = a.*field.value, to = b.*field.value;
    if (from != to) add(lines, subject, change(field.label, std::to_string(from), std::to_string(to)));
  }
  for (const ScoreField& score : score_fields) {
    const auto i = static_cast<std::size_t>(score.index);
    if (a.edit_scores[i] != b.edit_scores[i]) {
      add(lines, subject, change(score_label(score), std::to_string(a.edit_scores[i]), std::to_string(b.edit_scores[i])));
    }
  }
  equipment_lines(a, b, subject, lines);
  known_lines(a, b, catalogue, subject, lines);
  other_byte_lines(before, after, subject, lines);
}

}  // namespace

std::vector<SaveDifference> differences_of_saves(const DecodedSave& before, const DecodedSave& after,
                                                 const Catalogue& catalogue) {
  Differences lines;
  if (before.bytes == after.bytes) return lines;
  header_lines(before, after, lines);
  // Runs to the longer list, so slots present in one save only are seen. With 5 records before and
  // 7 after, slots 0 to 4 are compared and 5 and 6 are each a "new record", with no lines for
  // their fields.
  const std::size_t slots = std::max(before.characters.size(), after.characters.size());
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const int number = static_cast<int>(slot);
    if (slot >= after.characters.size()) {
      add(lines, record_subject(number, before.characters[slot].buffers), "no longer stored");
    } else if (slot >= before.characters.size()) {
      add(lines, record_subject(number, after.characters[slot].buffers), "new record");
    } else {
      character_lines(number, before.characters[slot], after.characters[slot], catalogue, lines);
    }
  }
  const auto rest_a = bytes_after_records(before);
  const auto rest_b = bytes_after_records(after);
  // When the lengths differ, that is the one line given, and the bytes after the records are not
  // compared.
  if (before.bytes.size() != after.bytes.size()) {
    add(lines, {"", {}}, change("file length", std::to_string(before.bytes.size()), std::to_string(after.bytes.size())));
  } else if (!std::ranges::equal(rest_a, rest_b)) {
    // Every byte counts here, so the mask is all ones. The length of rest_a is enough, as
    // count_differing stops at the shorter span.
    const std::vector<std::uint8_t> all(rest_a.size(), 1);
    add(lines, {"after the records", {}}, bytes_differ(count_differing(rest_a, rest_b, all)));
  }
  return lines;
}

// Gives "slot 2 Hans: new record" with a name and "header: 1 other byte differs" without one. The
// file length has no place, so its change stands alone.
std::string difference_line(const SaveDifference& difference) {
  if (difference.place.empty()) return difference.change;
  std::string line = difference.place;
  if (difference.name) line += " " + *difference.name;
  return line + ": " + difference.change;
}

std::vector<std::string> save_differences(const DecodedSave& before, const DecodedSave& after,
                                          const Catalogue& catalogue) {
  std::vector<std::string> lines;
  for (const SaveDifference& difference : differences_of_saves(before, after, catalogue)) {
    lines.push_back(difference_line(difference));
  }
  return lines;
}

// The changes of one place follow each other, so each place is named once.
std::string differences_in_short(const std::vector<SaveDifference>& differences) {
  std::string text;
  // Points at the place of the difference before, inside the caller's list, so nothing is copied;
  // null marks the first.
  const std::string* place = nullptr;
  for (const SaveDifference& difference : differences) {
    // Two changes in "party" and one in "slot 2" give "party A, B; slot 2 C". The character's name
    // is left out of this form. Only neighbours are compared, so a place that came up again later
    // would be named again.
    if (place && *place == difference.place) {
      text += ", ";
    } else {
      if (place) text += "; ";
      if (!difference.place.empty()) text += difference.place + " ";
    }
    text += difference.change;
    place = &difference.place;
  }
  return text;
}

}  // namespace data
