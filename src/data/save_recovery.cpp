#include "data/save_recovery.h"

#include "data/game_list.h"
#include "data/save_layout.h"
#include "platform/folder_read.h"
#include "platform/intent_journal.h"

namespace data {
namespace {

// The most records a count byte can give.
constexpr int kMostRecords = 255;

std::string message_for(const platform::JournalFound& found) {
  using Kind = platform::JournalFound::Kind;
  const std::string& game = found.file_name;
  const std::string& journal = found.journal_name;
  const std::string left = " - " + game + " is left as it is.";
  const std::string not_applied = " - not applied.";
  switch (found.kind) {
    case Kind::rolled_back: return game + " is back as it was before its last save, which was cut short.";
    case Kind::damaged: return journal + " is damaged" + left;
    case Kind::unreadable: return journal + " cannot be read: " + found.failure + ".";
    case Kind::not_own: return journal + " is another user's file" + not_applied;
    case Kind::open_to_others: return journal + " is writable by other users" + not_applied;
    case Kind::not_a_game: return journal + " is not for a game in this folder" + not_applied;
    case Kind::foreign: return journal + " does not fit " + game + " - both are left as they are.";
    case Kind::outside_layout: return journal + " goes outside the game's records" + not_applied;
    case Kind::not_cut_short: return journal + " does not match " + game + "'s bytes" + not_applied;
    case Kind::failed: break;
  }
  return "Could not put " + game + " back as before its last save: " + found.failure;
}

}  // namespace

platform::JournalScope saved_game_scope() {
  return {
      .lists = [](std::string_view name) { return platform::listed_by(name, save_file_pattern); },
      .head_size = static_cast<std::size_t>(save_layout::length_for_records(kMostRecords)),
      .layout_end = [](std::span<const std::uint8_t> head) -> std::uint64_t {
        if (head.size() < save_layout::save_header_size) return 0;
        return save_layout::length_for_records(head[save_layout::character_count]);
      },
  };
}

std::vector<std::string> recover_interrupted_saves(const std::string& saves_dir,
                                                   const std::vector<std::string>& journal_names,
                                                   const platform::FileSystemCalls& calls) {
  std::vector<std::string> messages;
  for (const platform::JournalFound& found :
       platform::recover_journals(saves_dir, journal_names, saved_game_scope(), calls)) {
    messages.push_back(message_for(found));
  }
  return messages;
}

std::optional<SaveRecovery> recover_interrupted_save(const std::string& directory, const std::string& file_name,
                                                     const platform::FileSystemCalls& calls) {
  const std::vector<std::string> names = {platform::journal_name(file_name),
                                          platform::unfinished_journal_name(file_name)};
  for (const platform::JournalFound& found : platform::recover_journals(directory, names, saved_game_scope(), calls)) {
    return SaveRecovery{message_for(found), found.kind == platform::JournalFound::Kind::rolled_back,
                        found.kind == platform::JournalFound::Kind::failed};
  }
  return std::nullopt;
}

}  // namespace data
