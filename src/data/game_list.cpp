/*
 * Builds the text rows that show the saved games and finds them again by file name.
 * list_saved_games reads the summary of each file found and appends the row and the real file name
 * together, so that one index means the same file in both lists. The look-ups depend on that
 * pairing, and listed_row_anew also on the file name filling the first 13 characters of a row. A
 * file that cannot be opened or read takes the same path with a substitute row, so the rest of the
 * list is still made.
 */
#include "data/game_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/fixed_text.h"
#include "platform/journal_recovery.h"
#include "platform/paths.h"

namespace data {
namespace {

constexpr std::size_t file_name_column_width = 13;
constexpr std::size_t note_shown = 23;

void append_number(std::string& row, int value) {
  // to_chars writes no NUL; the end pointer it returns tells append where the digits stop.
  std::array<char, 8> digits;
  row.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

// Starts `row` afresh with the file name column.
void start_row(std::string& row, std::string_view listed_name) {
  row.clear();
  row.append(platform::cut_to(listed_name, file_name_column_width));
  // GHSAVE1.SAV has 11 characters and gets two blanks, so the text after the column starts at
  // offset 13.
  row.resize(file_name_column_width, ' ');
}

// Cut or blank-padded to the row length.
void to_row_length(std::string& row) { row.resize(game_row_length, ' '); }

// The rows are built in one buffer that the scan reuses.
void write_game_list_row(std::string& row, std::string_view listed_name, const SaveSummary& summary) {
  start_row(row, listed_name);
  // Only the file name has a fixed column: the game name counts up to its NUL, so the note and the
  // date shift with its length.
  row.append(platform::text_up_to_nul(summary.game_name));
  row.push_back(' ');
  // Cutting the note to 23 characters first also bounds the search for the NUL, which need not
  // occur among them.
  row.append(platform::text_up_to_nul(std::span(summary.save_note).first(note_shown)));
  row.push_back(' ');
  // The game stores the second value one less than it shows it.
  append_number(row, summary.save_date[0]);
  row.push_back('/');
  // Stored values 5, 0, 12 and 7 are shown as "5/1/12 7".
  append_number(row, summary.save_date[1] + 1);
  row.push_back('/');
  append_number(row, summary.save_date[2]);
  row.push_back(' ');
  append_number(row, summary.save_date[3]);
  to_row_length(row);
}

void write_unreadable_game_row(std::string& row, std::string_view listed_name) {
  start_row(row, listed_name);
  row.append("(cannot be read)");
  to_row_length(row);
}

}  // namespace

std::string game_list_row(std::string_view listed_name, const SaveSummary& summary) {
  std::string row;
  write_game_list_row(row, listed_name, summary);
  return row;
}

std::string unreadable_game_row(std::string_view listed_name) {
  std::string row;
  write_unreadable_game_row(row, listed_name);
  return row;
}

std::optional<std::string> listed_row(const GameList& list, std::string_view file_name) {
  std::optional<std::string> found;
  for (int i = 0; i < list.game_count; ++i) {
    // A prefix is enough, so "GHSAVE1" matches both GHSAVE1.SAV and GHSAVE10.SAV, and an empty
    // name matches every file. The loop goes on after a match, which lets the last one win.
    if (!list.file_names[static_cast<std::size_t>(i)].starts_with(file_name)) continue;
    std::string row(list.game_list.row(i));
    platform::trim_trailing_blanks(row);
    found = std::move(row);
  }
  return found;
}

std::string saved_game_row(const std::string& path, std::string_view listed_name) {
  auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
  // A failed open is turned into the same kind of outcome as a failed read, so both lead to the
  // unreadable row.
  const auto summary = opening ? read_save_summary(opening.value(), platform::file_name_of(path))
                               : platform::Outcome<SaveSummary>(opening.refusal());
  std::string row = summary ? game_list_row(listed_name, *summary) : unreadable_game_row(listed_name);
  platform::trim_trailing_blanks(row);
  return row;
}

std::optional<std::string> listed_row_anew(const GameList& list, std::string_view file_name,
                                           const SaveSummary& summary) {
  const std::optional<std::string> listed = listed_row(list, file_name);
  if (!listed) return std::nullopt;
  // Taken from the row and not from file_names, because the row may show the name in another case
  // than the disk does.
  std::string listed_name = listed->substr(0, std::min(listed->size(), file_name_column_width));
  platform::trim_trailing_blanks(listed_name);
  std::string row = game_list_row(listed_name, summary);
  platform::trim_trailing_blanks(row);
  return row;
}

platform::FolderEntries read_saves_folder(const std::string& saves_dir) {
  return platform::read_folder(saves_dir, save_file_pattern, game_list_room, platform::may_be_journal_name);
}

GameList list_saved_games(const std::string& saves_dir, platform::FolderEntries found) {
  GameList list;
  // Only as many rows as there are files: the list lives for the whole run.
  const std::size_t rows = std::min(found.files.size(), std::size_t{game_list_room});
  list.game_list.reserve(static_cast<int>(rows));
  list.file_names.reserve(rows);
  list.more_files_found = found.more_files;
  std::string path = saves_dir, row;
  row.reserve(game_row_length + 1);
  for (platform::FoundFile& file : std::span(found.files).first(rows)) {
    // Cuts off the previous file's name and leaves the folder with its '/', so one string serves
    // for all the files.
    path.resize(saves_dir.size());
    path += file.real_name;
    auto opening = platform::BinaryFile::open(path, platform::FileMode::read_only);
    const auto summary = opening ? read_save_summary(opening.value(), file.real_name)
                                 : platform::Outcome<SaveSummary>(opening.refusal());
    if (summary) {
      write_game_list_row(row, file.listed_name, *summary);
    } else {
      write_unreadable_game_row(row, file.listed_name);
    }
    list.game_list.append(row);
    // Moved only here, after the path and the summary have used the name. `found` was passed by
    // value, so emptying its entries does not touch the caller's.
    list.file_names.push_back(std::move(file.real_name));
    ++list.game_count;
  }
  return list;
}

}  // namespace data
