#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/binary_file.h"
#include "platform/outcome.h"

namespace platform {

// Writes into one file at several places that stand or fall together: what
// each place holds is read before the first write, and when a write fails
// the places already written get their bytes back.
class WriteBatch {
 public:
  // The bytes are copied.
  void add(std::uint64_t offset, std::span<const std::uint8_t> bytes);

  // Refused with nothing written when a place does not lie wholly inside
  // the file. A refusal's message is the failure of the write that did not
  // go in, to follow a message's "file: "; left_in_part is set only when
  // putting back what was already written failed too.
  Done write_into(BinaryFile& file) const;

 private:
  struct Place {
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Place> places_;
};

}  // namespace platform
