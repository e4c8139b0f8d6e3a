#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {
class Kit;
}  // namespace kit

namespace screen {

// The width of a row of the History window: the screen's less its border
// and a column on each side.
inline constexpr std::size_t history_row_width = 76;

// One kept backup of a game as the History window lists it.
struct HistoryRow {
  // When it was made, in local time.
  std::tm made;
  // How it differs from the game as it is now, in code page 437; the window
  // says "the same as now" instead when it is byte for byte the game.
  std::string summary;
  bool same_as_now = false;
};

// The row put back, and its time as the window showed it.
struct HistoryChoice {
  int row;
  std::string time;
};

// When each backup was made, as the window shows it: "3 Jan 09:14", to the
// second ("3 Jan 09:14:07") where two share a minute, with the year ("3 Jan
// 2026 09:14") on every row when not all are of one year.
std::vector<std::string> backup_time_texts(const std::vector<std::tm>& made);

// The window "History of NAME" over `rows`, newest first: each row its time
// and its summary, cut with "..." to the row's width. Enter or a click on a
// row asks " Put back NAME as it was at TIME (Y/N)? "; Y gives the row, N
// or Escape goes back to the window as it was. On a row the same as now it
// says so instead. Escape in the window closes it and gives nothing.
std::optional<HistoryChoice> run_history_window(kit::Kit& kit, std::string_view game_name,
                                                const std::vector<HistoryRow>& rows);

}  // namespace screen
