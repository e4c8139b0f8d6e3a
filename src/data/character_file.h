#pragma once

#include <string>
#include <string_view>

#include "data/catalogue.h"
#include "data/edit_buffers.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"
#include "platform/write_batch.h"

namespace data {

// Reads the record of `slot` of the saved game `file_name` and decodes it
// into the buffers. Refused as read_record refuses, with the buffers as they
// were, when the file does not hold the whole record.
platform::Done read_character(platform::BinaryFile& game_file, std::string_view file_name, int slot,
                              const Catalogue& catalogue, EditBuffers& buffers);

// Encodes the buffers into the 554 bytes of the record of `slot`, as one
// place of a batch for write_saved_game. Refused when the buffers do not
// hold a whole record read from `slot`.
platform::Outcome<platform::WriteBatch> character_batch(int slot, EditBuffers& buffers);

}  // namespace data
