#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "platform/file_system_calls.h"

namespace platform {

// Why a batch found the file other than as it was read, with nothing written.
enum class Staleness {
  none,
  gone,     // no file by that name any more
  changed,  // another file by that name, or other bytes where the batch relied on them
};

// How a batch went: all of it written and on disk, or why not and whether
// the file is as it was.
struct BatchResult {
  bool written = false;
  // When not written: the failure of the step that did not go through, to
  // follow a message's "file: ".
  std::string failure;
  // When not written: false only if putting back what was already written
  // failed too, so the file is changed in part (until the next start puts
  // it back from the journal).
  bool file_as_it_was = true;
  Staleness stale = Staleness::none;
  explicit operator bool() const { return written; }
};

// Writes into one file at several places that stand or fall together, and
// only over the bytes the caller read.
class WriteBatch {
 public:
  // The bytes are copied.
  void add(std::uint64_t offset, std::span<const std::uint8_t> bytes);
  // The file must still hold `as_read` at `offset` for the batch to be
  // written: the bytes each place held when the edit was read, and those
  // the edit relied on (a party list, a count).
  void expect(std::uint64_t offset, std::span<const std::uint8_t> as_read);

  // Just before the first write: `path` must still name the open `file`,
  // and every expected byte must be there; if not, nothing is written and
  // the result says which. Then the old bytes of every place go into a
  // journal beside the file (see JournalOnDisk), the places are written,
  // the file is flushed with fdatasync, and the journal is removed. When a
  // step fails, the places already written get their old bytes back and are
  // flushed; the journal goes once that is done, and stays, for the next
  // start to apply, when it is not. Refused with nothing written when a
  // place does not lie wholly inside the file.
  BatchResult write_safely(BinaryFile& file, const std::string& path,
                           const FileSystemCalls& calls = system_file_calls()) const;

  // The places alone, unchecked, unjournaled and unflushed: what each
  // holds is read before the first write, and when a write fails the places
  // already written get their bytes back.
  BatchResult write_into(BinaryFile& file) const;

 private:
  struct Place {
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };
  BatchResult check(BinaryFile& file, const std::string& path) const;
  std::vector<Place> places_;
  std::vector<Place> expected_;
};

}  // namespace platform
