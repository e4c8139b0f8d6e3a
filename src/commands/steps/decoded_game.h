#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "data/save_fields.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"

namespace commands {

// The current game decoded whole from `file`, which the caller opened on
// its game_path (see open_named_game).
platform::Outcome<data::DecodedSave> decode_open_game(PrintSession& session, platform::BinaryFile& file);

// Opens `save` read only (see open_named_game) and decodes the whole of it.
platform::Outcome<data::DecodedSave> read_decoded_game(PrintSession& session, std::string_view save);

}  // namespace commands
