#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/outcome.h"

namespace data {

// Where the backup of the saved game at `game_path` goes: the same directory
// and stem with the extension ".BAK" (SAVES/GHSAVE1.SAV -> SAVES/GHSAVE1.BAK),
// so the name stays within 8.3 and the scan for GHSAVE*.SAV never lists it.
std::string backup_path(std::string_view game_path);

// The backups of one run. Every command that writes into a saved game asks
// before_write first; the first time in the run for a file it copies the
// file whole to its backup, later times it leaves that backup alone, so the
// backup holds the game as it was before this run changed it. The backup it
// replaces, and those of eight runs before, are kept under numbers (see
// backup_history.h).
class Backups {
 public:
  // Off (--no-backup): before_write never copies and never refuses.
  explicit Backups(bool enabled = true) : enabled_(enabled) {}

  // Done when the command may write into `game_path`. Otherwise refused
  // with the text for a message_box, naming the file and why its backup
  // could not be made; the command then writes nothing. `game_path` is spelled as the
  // commands spell it (saves_dir and the name the file has on disk).
  platform::Done before_write(const std::string& game_path);

  // The refusals of before_write that need no look at the disk, so that a
  // command can give them before it asks the user anything more.
  platform::Done refusal_by_name(const std::string& game_path) const;

  // Whether before_write would now copy a file so large that the copy may
  // take a while: a command shows a banner meanwhile. A saved game of the
  // most characters the game allows is far smaller.
  bool copy_takes_a_while(const std::string& game_path) const;

 private:
  bool enabled_;
  std::set<std::string> backed_up_;
  // Backup paths made in this run (upper-cased, as a case-blind disk sees
  // them) and the game each holds.
  std::map<std::string, std::string> backup_of_;
};

}  // namespace data
