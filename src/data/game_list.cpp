#include "data/game_list.h"

#include <algorithm>
#include <cstdio>

#include "platform/binary_file.h"

namespace data {
namespace {

constexpr std::size_t file_name_column_width = 13;
constexpr std::size_t note_shown = 23;

template <std::size_t Size>
std::string_view text_before_nul(const std::array<char, Size>& field, std::size_t limit) {
  const auto end = field.begin() + static_cast<std::ptrdiff_t>(std::min(limit, Size));
  return std::string_view(field.data(), static_cast<std::size_t>(std::find(field.begin(), end, '\0') - field.begin()));
}

std::string padded_file_name(std::string_view listed_name) {
  std::string row(listed_name);
  row.resize(std::max(row.size(), file_name_column_width), ' ');
  return row;
}

std::string to_row_length(std::string row) {
  row.resize(static_cast<std::size_t>(game_row_length), ' ');
  return row;
}

}  // namespace

std::string game_list_row(std::string_view listed_name, const SaveSummary& summary) {
  std::string row = padded_file_name(listed_name);
  row.append(text_before_nul(summary.game_name, summary.game_name.size()));
  row.push_back(' ');
  row.append(text_before_nul(summary.save_note, note_shown));
  row.push_back(' ');
  char date[32];
  // The game stores the second value one less than it shows it.
  std::snprintf(date, sizeof date, "%d/%d/%d %d", summary.save_date[0], summary.save_date[1] + 1, summary.save_date[2],
                summary.save_date[3]);
  row.append(date);
  return to_row_length(std::move(row));
}

std::string unreadable_game_row(std::string_view listed_name) {
  return to_row_length(padded_file_name(listed_name) + "(cannot be read)");
}

GameList scan_saved_games(const std::string& saves_dir) {
  return list_saved_games(saves_dir, platform::find_files(saves_dir, save_file_pattern));
}

GameList list_saved_games(const std::string& saves_dir, const std::vector<platform::FoundFile>& found_files) {
  GameList list;
  for (const platform::FoundFile& found : found_files) {
    if (list.game_count == game_list_room) {
      list.more_files_found = true;
      break;
    }
    auto opening = platform::BinaryFile::open(saves_dir + found.real_name, platform::FileMode::read_only);
    const auto summary = opening.file ? read_save_summary(*opening.file) : std::nullopt;
    list.game_list.append(summary ? game_list_row(found.listed_name, *summary)
                                  : unreadable_game_row(found.listed_name));
    ++list.game_count;
  }
  return list;
}

}  // namespace data
