#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "platform/file_system_calls.h"
#include "platform/outcome.h"

namespace platform {

// Writes into one file at several places that stand or fall together, and
// only over the bytes the caller read.
class WriteBatch {
 public:
  // The bytes are copied.
  void add(std::uint64_t offset, std::span<const std::uint8_t> bytes);
  // The file must still hold `as_read` at `offset` for the batch to be
  // written: the bytes each place held when the edit was read, and those
  // the edit relied on (a count, a party list).
  void expect(std::uint64_t offset, std::span<const std::uint8_t> as_read);

  // Just before the first write: `path` must still name the open `file`,
  // and every expected byte must be there; if not, nothing is written and
  // the refusal says which (gone_since_read, changed_since_read); so is a
  // journal of an earlier batch still beside the file (journal_in_the_way,
  // the message its name). Then the
  // old and the new bytes of every place go into a journal beside the file (see
  // JournalOnDisk), the places are written, the file is flushed with
  // fdatasync, and the journal is removed. When a step fails, the places
  // already written get their old bytes back and are flushed; the journal
  // goes once that is done, and stays, for the next start to apply, when it
  // is not (left_in_part). Refused with nothing written when a place does
  // not lie wholly inside the file. A refusal's message is the failure of
  // the step that did not go through, to follow a message's "file: ".
  Done write_into(BinaryFile& file, const std::string& path, const FileSystemCalls& calls = system_file_calls()) const;

  // The checks alone, as write_into makes them first.
  Done check(BinaryFile& file, const std::string& path) const;

  // `bytes` (a copy of the whole file) as the batch leaves the file: every
  // place that lies inside them written over them.
  void apply_to(std::vector<std::uint8_t>& bytes) const;

 private:
  struct Place {
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Place> places_;
  std::vector<Place> expected_;
};

}  // namespace platform
