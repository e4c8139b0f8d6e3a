#include "commands/steps/decoded_game.h"

#include <utility>
#include <vector>

#include "commands/steps/named_game.h"
#include "data/program_state.h"
#include "data/saved_game.h"

namespace commands {

platform::Outcome<data::DecodedSave> decode_open_game(PrintSession& session, platform::BinaryFile& file) {
  data::ProgramState& state = session.state;
  // Read again from the file opened now, so that what is decoded is what
  // this open file holds.
  auto party = data::read_party_list(file, data::game_file_name(state.current_game), data::FileNaming::always);
  if (!party) return party.refusal();
  std::vector<std::uint8_t> bytes(file.size());
  if (!file.read_whole_at(0, bytes)) return data::not_read_whole(data::game_file_name(state.current_game));
  return data::decode_save(std::move(bytes), std::move(party).value(), state.catalogue);
}

platform::Outcome<data::DecodedSave> read_decoded_game(PrintSession& session, std::string_view save) {
  auto opening = open_named_game(session, save, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  return decode_open_game(session, opening.value());
}

}  // namespace commands
