/*
 * Puts saves that were cut short back from the journals they left, and tells the user in words
 * what came of it. platform::recover_journals handles the files; saved_game_scope tells it which
 * names are games and how far a game's records reach. recover_interrupted_saves takes many
 * journals of a folder and gives a message for each game rolled back or failed, then a single text
 * for the journals left alone. recover_interrupted_save takes the journals of one game and reports
 * the first finding.
 */
#include "data/save_recovery.h"

#include <algorithm>
#include <utility>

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
    // Leaves the switch for the text at the end. There is no default, so a compiler can warn when
    // a new Kind has no message.
    case Kind::failed: break;
  }
  return "Could not put " + game + " back as before its last save: " + found.failure;
}

// Why a journal was left, in a few words, for the list of several.
std::string_view reason_of(platform::JournalFound::Kind kind) {
  using Kind = platform::JournalFound::Kind;
  // The texts are literals, so the views stay valid, and journals_left_text can group by them. It
  // passes neither rolled_back nor failed, as recover_interrupted_saves reports those one by one.
  switch (kind) {
    case Kind::damaged: return "damaged";
    case Kind::unreadable: return "cannot be read";
    case Kind::not_own: return "another user's";
    case Kind::open_to_others: return "writable by others";
    case Kind::not_a_game: return "not for a game here";
    case Kind::foreign: return "not of its game";
    case Kind::outside_layout: return "outside the records";
    case Kind::not_cut_short: return "not the game's bytes";
    case Kind::rolled_back:
    case Kind::failed: break;
  }
  return "not applied";
}

// Lines of a box should not run past its room, nor the box past the screen.
constexpr std::size_t kLineRoom = 74;
// Counts the heading but not the closing "and N more", so a text can reach 19 lines.
constexpr std::size_t kMostLines = 18;

// Several journals left alone, in one text of lines: the journals named
// after their reason, the reasons of fewer journals first, as many as the
// lines hold, and how many more.
std::string journals_left_text(const std::vector<platform::JournalFound>& left) {
  // A vector and not a map, so that reasons keep the order in which they first turn up; the stable
  // sort below preserves it among groups of equal size. The names are views into `left`, which
  // outlives them.
  std::vector<std::pair<std::string_view, std::vector<std::string_view>>> groups;
  for (const platform::JournalFound& found : left) {
    const std::string_view reason = reason_of(found.kind);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == reason; });
    // insert may move the groups to new memory, so the iterator is taken again from its result.
    if (group == groups.end()) group = groups.insert(groups.end(), {reason, {}});
    group->second.push_back(found.journal_name);
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
  std::vector<std::string> lines = {std::to_string(left.size()) +
                                    " journals are not applied; their games are left as they are:"};
  std::size_t named = 0;
  for (const auto& [reason, names] : groups) {
    if (lines.size() == kMostLines) break;
    lines.push_back(std::string(reason) + ":");
    for (const std::string_view name : names) {
      // The 1 is the blank before the name: on a line of 60 a name of 13 just fits the 74, and one
      // of 14 starts a new line.
      if (lines.back().size() + 1 + name.size() > kLineRoom) {
        // This break ends the names of one reason; the check at the top of the outer loop then
        // ends the rest. The name that found no room is not counted in `named`.
        if (lines.size() == kMostLines) break;
        lines.emplace_back(" ");
      }
      lines.back() += " " + std::string(name);
      ++named;
    }
  }
  // Covers names cut off within a group as well as groups that were never begun: of 30 journals
  // with 25 named, it says "and 5 more".
  if (named < left.size()) lines.push_back("and " + std::to_string(left.size() - named) + " more");
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// The head has room for the header and 255 records, 393 + 554 * 255 = 141663 bytes, so it suffices
// whatever the count byte says.
platform::JournalScope saved_game_scope() {
  return {
      .lists = [](std::string_view name) { return platform::listed_by(name, save_file_pattern); },
      .head_size = static_cast<std::size_t>(save_layout::length_for_records(kMostRecords)),
      .layout_end = [](std::span<const std::uint8_t> head) -> std::uint64_t {
        // A head shorter than the header may not reach the count byte at offset 241, so it is not
        // read and the layout ends at 0.
        if (head.size() < save_layout::save_header_size) return 0;
        // The end follows from the file's own count: 3 records end at 393 + 554 * 3 = 2055.
        return save_layout::length_for_records(head[save_layout::character_count]);
      },
  };
}

std::vector<std::string> recover_interrupted_saves(const std::string& saves_dir,
                                                   const std::vector<std::string>& journal_names,
                                                   const platform::FileSystemCalls& calls) {
  std::vector<std::string> messages;
  std::vector<platform::JournalFound> left;
  for (platform::JournalFound& found :
       platform::recover_journals(saves_dir, journal_names, saved_game_scope(), calls)) {
    using Kind = platform::JournalFound::Kind;
    // These two concern a game that was or should have been changed, so each gets its own message;
    // the others are gathered to be told together.
    if (found.kind == Kind::rolled_back || found.kind == Kind::failed) {
      messages.push_back(message_for(found));
    } else {
      left.push_back(std::move(found));
    }
  }
  // A single journal gets the full sentence of message_for; several share one text, placed after
  // the messages above.
  if (left.size() == 1) messages.push_back(message_for(left.front()));
  if (left.size() > 1) messages.push_back(journals_left_text(left));
  return messages;
}

std::optional<SaveRecovery> recover_interrupted_save(const std::string& directory, const std::string& file_name,
                                                     const platform::FileSystemCalls& calls) {
  const std::vector<std::string> names = {platform::journal_name(file_name),
                                          platform::unfinished_journal_name(file_name)};
  // Returns in its first turn, so a finding for the journal or, failing that, for the unfinished
  // one is reported, and nullopt means that there was none.
  for (const platform::JournalFound& found : platform::recover_journals(directory, names, saved_game_scope(), calls)) {
    return SaveRecovery{message_for(found), found.kind == platform::JournalFound::Kind::rolled_back,
                        found.kind == platform::JournalFound::Kind::failed};
  }
  return std::nullopt;
}

}  // namespace data
