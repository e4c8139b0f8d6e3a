#pragma once

// The program's exit statuses, all of them. Several share a number: each
// command gives only some of them (see its row in command_table.h), and
// --diff gives them as diff(1) does.
namespace shell {

inline constexpr int kExitDone = 0;
// A saved game, the catalogue or the terminal could not be used.
inline constexpr int kExitRefused = 1;
// The editor ended before its screen: no directory, or no catalogue.
inline constexpr int kExitEarly = 1;
inline constexpr int kExitNoCatalogue = 1;
// --diff: the two saves differ.
inline constexpr int kExitDifferent = 1;
// The command line was wrong, or the game directory cannot be entered.
inline constexpr int kExitUsage = 2;
// --diff: they could not be compared.
inline constexpr int kExitTrouble = 2;
// The editor's screen failed on the way (an exception unwound it).
inline constexpr int kExitFailed = 1;
// Ended by a signal: this plus its number, as the shells report it.
inline constexpr int kExitSignalBase = 128;

}  // namespace shell
