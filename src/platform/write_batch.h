#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/binary_file.h"

namespace platform {

// How a batch went: all of it written, or why not and whether the file is
// as it was.
struct BatchResult {
  bool written = false;
  // When not written: the failure of the write that did not go in, to
  // follow a message's "file: ".
  std::string failure;
  // When not written: false only if putting back what was already written
  // failed too, so the file is changed in part.
  bool file_as_it_was = true;
  explicit operator bool() const { return written; }
};

// Writes into one file at several places that stand or fall together: what
// each place holds is read before the first write, and when a write fails
// the places already written get their bytes back.
class WriteBatch {
 public:
  // The bytes are copied.
  void add(std::uint64_t offset, std::span<const std::uint8_t> bytes);

  // Refused with nothing written when a place does not lie wholly inside
  // the file.
  BatchResult write_into(BinaryFile& file) const;

 private:
  struct Place {
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Place> places_;
};

}  // namespace platform
