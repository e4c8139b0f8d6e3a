#pragma once

#include <string>
#include <string_view>

#include "data/catalogue.h"
#include "data/edit_buffers.h"
#include "platform/binary_file.h"

namespace data {

// Reads the record of `slot` and decodes it into the buffers. False, with
// the buffers as they were, when the file does not hold the whole record.
bool read_character(platform::BinaryFile& game_file, int slot, const Catalogue& catalogue, EditBuffers& buffers);

struct CharacterWriting {
  // 1, or 0 with nothing changed in the file.
  int records_written = 0;
  // Why not, when 0: the system's text for the error or another reason.
  std::string failure;
};

// Encodes the buffers and writes the 554 bytes back in one write at the
// record of `slot`, whole or not at all. Refused when the buffers do not
// hold a whole record read from `slot`.
CharacterWriting write_character(platform::BinaryFile& game_file, int slot, EditBuffers& buffers);

// The message for a record that read_character could not read.
std::string record_unreadable_text(std::string_view file_name, int slot);

}  // namespace data
