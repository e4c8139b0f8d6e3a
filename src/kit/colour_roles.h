#pragma once

namespace kit::colour {

// The colour table entries the kit itself draws with. Windows, texts and
// grids take the entry their caller names; these are the ones the kit picks.
inline constexpr int field = 8;
inline constexpr int current_field = 9;
// Fields the cursor never stops in.
inline constexpr int display_only_field = 10;
// Help lines and questions on the message line.
inline constexpr int message_line = 7;
// Field errors on the message line.
inline constexpr int error_line = 6;
inline constexpr int menu_item = 11;
inline constexpr int current_item = 12;
inline constexpr int selection_letter = 14;
// The window of a choice list and its current row.
inline constexpr int choice = 15;
inline constexpr int current_choice = 16;
inline constexpr int shadow = 41;

}  // namespace kit::colour
