#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_on_disk.h"
#include "data/saved_game.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"

namespace data {

inline constexpr int selected_file_width = 12;
inline constexpr std::string_view no_game_display_line = "None Selected";
// What a command that needs the current game says when none is loaded.
inline constexpr std::string_view no_game_loaded_text = "No saved game loaded - please load a game first.";

using SelectedFileText = std::array<char, selected_file_width + 1>;

// Twelve blanks and a NUL: the "Game: " field before anything is chosen.
constexpr SelectedFileText blank_selected_file() {
  SelectedFileText text{};
  for (int i = 0; i < selected_file_width; ++i) text[static_cast<std::size_t>(i)] = ' ';
  return text;
}

// The saved game the commands work on. Starts empty: nothing loaded.
struct CurrentGame {
  bool game_loaded = false;
  // The text of the "Game: " field, trailing blanks removed once accepted.
  SelectedFileText selected_file = blank_selected_file();
  std::string game_path;
  // The game_list row of the current game, trailing blanks removed.
  std::string display_line{no_game_display_line};
  PartyList party;
  // What the file held when this program last read or wrote it; nothing
  // when that could not be read.
  std::optional<GameOnDisk> on_disk;
  // Counts the times the game was loaded, again included, so that a screen
  // open over it can tell.
  int loads = 0;
};

// The name the messages give the current game: that of the file opened.
// Not selected_file, which the party transfer leaves naming its destination.
std::string game_file_name(const CurrentGame& game);

// No game is current any more: the commands that need one refuse until one
// is loaded again, and the display line says "None Selected". The name last
// typed stays for the next selection.
void unload_game(CurrentGame& game);

// The current game opened for reading and writing, as the commands that
// change it open it, or for reading only when this user may not write it
// (the write path then refuses with read_only_text); refused with
// no_game_loaded_text when none is loaded.
platform::Outcome<platform::BinaryFile> open_current_game(const CurrentGame& game);

}  // namespace data
