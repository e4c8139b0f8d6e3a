#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system_calls.h"

namespace platform {

// What a journal's file must be for the start to apply the journal to it.
struct JournalScope {
  // Whether the folder's scan lists a file of that name as one of its games.
  std::function<bool(std::string_view name)> lists;
  // How many of a file's first bytes layout_end needs, at most.
  std::size_t head_size = 0;
  // How far from its start the layout of a file whose first bytes are
  // `head` reaches: the bytes a journal may name.
  std::function<std::uint64_t(std::span<const std::uint8_t> head)> layout_end;
};

// What the start made of one journal found in a directory.
struct JournalFound {
  enum class Kind {
    rolled_back,     // its file is back, whole, as it was before the batch
    damaged,         // not a whole journal: left alone, never applied
    unreadable,      // could not be read (failure says why): left alone
    not_own,         // another user's file, or not a file at all: never applied
    open_to_others,  // others may write it: never applied
    not_a_game,      // its name leads to no game the folder's scan lists
    foreign,         // whole, but not for the file that bears its name now: left alone
    outside_layout,  // names places outside its file's layout: left alone
    not_cut_short,   // its file holds neither the old nor the new bytes: left alone
    failed,          // could not be applied (failure says why): kept, to try again
  };
  Kind kind;
  std::string journal_name;
  // The file its name says it is for.
  std::string file_name;
  // For unreadable and failed: the system's text for why.
  std::string failure;
};

// Whether an entry of a directory may be a journal, by its name alone.
bool may_be_journal_name(std::string_view name);

// Puts back every game of `directory` whose batch of writes a journal says
// was cut short, and removes the journals applied, and the unfinished ones
// (their file was not touched yet), going through `names`: the entries of
// `directory` that may be journals, in name order, as a read of it found
// them. A journal is applied only when this
// user owns it and nobody else may write it, when it is whole, when its
// file is a regular file of the directory itself (no link is followed) that
// `scope` lists, the very file it was made for, when every place lies in
// that file's layout, and when each byte of every place holds either its
// old or its new value, as a batch cut short leaves them. A journal whose
// file another copy holds locked is that copy's batch in progress and is
// left alone, unreported; so is one that is no longer there once the lock
// is taken (that batch has ended).
std::vector<JournalFound> recover_journals(const std::string& directory, const std::vector<std::string>& names,
                                           const JournalScope& scope,
                                           const FileSystemCalls& calls = system_file_calls());

}  // namespace platform
