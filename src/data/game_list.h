#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/saved_game.h"
#include "platform/folder_read.h"
#include "platform/text_list.h"

namespace data {

inline constexpr int game_list_room = 100;
inline constexpr int game_list_row_width = 77;
inline constexpr int game_row_length = 68;
inline constexpr std::string_view save_file_pattern = "GHSAVE*.SAV";
inline constexpr std::string_view too_many_games_text = "More than 100 files found - only first 100 will listed\n";

// One row per saved game found, made once at start-up.
struct GameList {
  platform::TextList game_list{game_list_room, game_list_row_width};
  int game_count = 0;
  // The name on disk of the file each row was made from: the row shows it
  // upper-cased unless another file differs from it only in case.
  std::vector<std::string> file_names;
  // More files matched than the list has room for; the caller writes
  // too_many_games_text to standard output.
  bool more_files_found = false;
};

// A row of 68 characters: the listed file name padded to 13, the game name,
// a blank, the start of the note, a blank and the date.
std::string game_list_row(std::string_view listed_name, const SaveSummary& summary);

// The row of a file that could not be read: it says so in place of the
// game's name.
std::string unreadable_game_row(std::string_view listed_name);

// The last row made from a file whose name on disk begins with `file_name`,
// a name as the commands open it (so "ghsave1.sav" finds the row listed as
// GHSAVE1.SAV), trailing blanks removed.
std::optional<std::string> listed_row(const GameList& list, std::string_view file_name);

// The row of the saved game at `path` as the list makes it under
// `listed_name`, trailing blanks removed, from its own header alone: what a
// command that names one game shows, without a look at the others.
std::string saved_game_row(const std::string& path, std::string_view listed_name);

// The row listed_row finds, made again under the name it is listed by from
// `summary`, what the file holds now; nothing when the file is not listed.
std::optional<std::string> listed_row_anew(const GameList& list, std::string_view file_name,
                                           const SaveSummary& summary);

// One read of `saves_dir` (which ends in '/'): the saved games the list
// has room for, and the names of the journals beside them.
platform::FolderEntries read_saves_folder(const std::string& saves_dir);

// Lists files found in `saves_dir` earlier; one that cannot be opened by now
// still gets its row.
GameList list_saved_games(const std::string& saves_dir, platform::FolderEntries found);

}  // namespace data
