#pragma once

#include <string_view>

#include "commands/print_session.h"
#include "data/save_fields.h"
#include "platform/binary_file.h"
#include "platform/outcome.h"

namespace commands {

// Makes `save` the current game (see load_named_game) and decodes the whole
// of it from `file`, which the caller opens on its game_path.
platform::Outcome<data::DecodedSave> decode_open_game(PrintSession& session, platform::BinaryFile& file);

// Loads `save` as load_named_game does and decodes the whole of it, read
// only.
platform::Outcome<data::DecodedSave> read_decoded_game(PrintSession& session, std::string_view save);

}  // namespace commands
