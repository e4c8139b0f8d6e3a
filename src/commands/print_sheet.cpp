#include "commands/print_sheet.h"

#include <string>

#include "commands/named_game.h"
#include "data/character_file.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/print_output.h"
#include "reports/character_sheet.h"

namespace commands {

platform::Done print_sheet(PrintSession& session, std::string_view save, int slot) {
  if (platform::Done loaded = load_named_game(session, save); !loaded) return loaded;
  data::ProgramState& state = session.state;
  auto opening = platform::BinaryFile::open(state.current_game.game_path, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  if (!data::read_character(opening.value(), slot, state.catalogue, state.edit_buffers)) {
    return platform::Refusal{data::record_unreadable_text(data::game_file_name(state.current_game), slot)};
  }
  session.output.write(reports::character_sheet_text(state.edit_buffers, state.catalogue));
  return {};
}

}  // namespace commands
