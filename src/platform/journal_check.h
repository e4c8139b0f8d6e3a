#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/intent_journal.h"

namespace platform {

// The file a journal's name leads to, as the start found it: opened
// without following a link, a regular file.
struct JournalTarget {
  std::string file_name;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  // How far from its start the file's layout reaches (for a saved game the
  // header and the records its count gives); no place may reach past it.
  std::uint64_t layout_end = 0;
};

enum class JournalVerdict {
  roll_back,       // a batch into this file cut short: put the old bytes back
  other_file,      // made for another file, or for this one at another length
  outside_layout,  // a place outside the file's layout
  not_cut_short,   // a byte of a place holds neither its old nor its new value
};

// Whether `journal` may be applied to `target`, whose first bytes are
// `head` (at least up to its layout's end, or the whole file when that is
// shorter). Pure, so that the decision can be tried on any input.
JournalVerdict judge_journal(const IntentJournal& journal, const JournalTarget& target,
                             std::span<const std::uint8_t> head);

}  // namespace platform
