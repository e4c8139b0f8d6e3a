#include "commands/steps/decoded_game.h"

#include "commands/steps/named_game.h"
#include "data/program_state.h"
#include "data/saved_game.h"

namespace commands {

platform::Outcome<data::DecodedSave> decode_open_game(PrintSession& session, platform::BinaryFile& file) {
  // Read again from the file opened now, so that what is decoded is what
  // this open file holds.
  return data::read_decoded_save(file, data::game_file_name(session.state.current_game), session.state.catalogue);
}

platform::Outcome<data::DecodedSave> read_decoded_game(PrintSession& session, std::string_view save) {
  auto opening = open_named_game(session, save, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  return decode_open_game(session, opening.value());
}

}  // namespace commands
