#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a file held at the places a batch of writes is about to replace,
// and what the batch puts there, kept beside it until the writes are on
// disk, so that a batch cut short by a crash can be undone at the next
// start, and only where the file shows that batch's work.
struct IntentJournal {
  struct Place {
    std::uint64_t offset = 0;
    std::vector<std::uint8_t> old_bytes;
    // As long as old_bytes.
    std::vector<std::uint8_t> new_bytes;
    friend bool operator==(const Place&, const Place&) = default;
  };
  // The name of the file it is for, in the same directory.
  std::string file_name;
  // That file's device, inode number and length when the batch began: a
  // journal is only ever applied to the very file it was made for.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t file_size = 0;
  std::vector<Place> places;
  friend bool operator==(const IntentJournal&, const IntentJournal&) = default;
};

// A journal is never longer than this; anything longer is damaged.
inline constexpr std::size_t journal_size_limit = 1 << 20;

// Its bytes: a tag, the fields, and a checksum over all of them.
std::vector<std::uint8_t> encode_journal(const IntentJournal& journal);

// Nothing when the bytes are not a whole journal with a right checksum, or
// one whose places do not lie inside the length it gives, or whose old and
// new bytes of a place differ in length.
std::optional<IntentJournal> decode_journal(std::span<const std::uint8_t> bytes);

// The name of the journal of the file `file_name`, and that of one still
// being written: dot files, which no directory search of the program lists,
// and longer than a name field holds, so that no name typed reaches them.
std::string journal_name(std::string_view file_name);
std::string unfinished_journal_name(std::string_view file_name);

// The file that a journal's name says it is for; nothing when `name` is not
// a journal's name.
std::optional<std::string> journaled_file_of(std::string_view name);
std::optional<std::string> unfinished_journaled_file_of(std::string_view name);

}  // namespace platform
