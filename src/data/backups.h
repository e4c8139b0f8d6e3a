#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/file_identity.h"
#include "platform/file_system_calls.h"
#include "platform/outcome.h"

namespace data {

// Where the backup of the saved game at `game_path` goes, in the same
// directory. A game named with the extension .SAV in any case gets the
// extension BAK in the same case, letter for letter (GHSAVE1.SAV ->
// GHSAVE1.BAK, GHSAVE1.sav -> GHSAVE1.bak), so the name stays within 8.3,
// the scan for GHSAVE*.SAV never lists it, and games whose names differ only
// in case never share a backup; any other name gets ".BAK" added.
std::string backup_path(std::string_view game_path);

// The backups of one run. Every command that writes into a saved game asks
// before_write first; the first time in the run for a file it copies the
// file whole to its backup, later times it leaves that backup alone, so the
// backup holds the game as it was before this run changed it. The backup it
// replaces, and those of eight runs before, are kept under numbers (see
// backup_history.h). A game whose bytes its newest backup already holds
// gets no new one. Files are told apart by identity, not by name: a second
// name (a hard link) of a game already backed up in the run is that game.
class Backups {
 public:
  // Off (--no-backup): before_write never copies and never refuses.
  explicit Backups(bool enabled = true) : enabled_(enabled) {}

  // Done when the command may write into `game_path`. Otherwise refused
  // with the text for a message_box, naming the file and why its backup
  // could not be made; the command then writes nothing. `game_path` is
  // spelled as the commands spell it (saves_dir and the name the file has
  // on disk). The copy is made and synced first; only then do the older
  // backups move on, at most once per game in a run, and the copy takes the
  // newest's place, so that a copy that fails costs no backup.
  platform::Done before_write(const std::string& game_path,
                              const platform::FileSystemCalls& calls = platform::system_file_calls());

  // Takes `game_path` as backed up in this run without a copy: its bytes
  // are kept in a backup already (a restore's save that a backup holds).
  void kept_already(const std::string& game_path);

  // Makes the next before_write of `game_path` copy it once more, as a new
  // backup that moves the older ones on, though this run backed it up
  // already: a put back from the History must keep the game as this run
  // has changed it. True when this run had backed it up; if the write is
  // then refused, kept_already takes it back.
  bool back_up_again(const std::string& game_path);

  // The refusals of before_write that need no copy, so that a command can
  // give them before it asks the user anything more: a game that is a
  // backup, under its own name or through a link, and a game whose backup
  // name another game's backup has (this run's, or one already there).
  platform::Done refusal_by_name(const std::string& game_path) const;

  // Whether before_write would now copy a file so large that the copy may
  // take a while: a command shows a banner meanwhile. A saved game of the
  // most characters the game allows is far smaller.
  bool copy_takes_a_while(const std::string& game_path) const;

 private:
  bool enabled_;
  std::set<platform::FileIdentity> backed_up_;
  // Games whose older backups have moved on in this run.
  std::set<platform::FileIdentity> rotated_;
  // Backup paths made in this run and the game each holds.
  std::map<std::string, std::string> backup_of_;
};

}  // namespace data
