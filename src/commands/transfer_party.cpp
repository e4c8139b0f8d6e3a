#include "commands/transfer_party.h"

#include <string>

#include "commands/steps/write_edit.h"
#include "data/game_selection.h"
#include "data/game_write.h"
#include "data/party_transfer.h"
#include "data/program_state.h"
#include "kit/kit.h"
#include "platform/binary_file.h"
#include "platform/paths.h"
#include "platform/fixed_text.h"
#include "screen/boxes.h"
#include "screen/selection_form.h"

namespace commands {
namespace {

constexpr std::string_view kLabel = "Transfer party to: ";
constexpr std::string_view kHelp = "Name of saved game file to transfer to - Enter to accept, Escape to cancel.";
constexpr std::string_view kSameFileText = "Can not transfer to same file!";
constexpr std::string_view kFameQuestion = " Transfer Fame and Fortune (Y/N)? ";
constexpr screen::BoxPlace kClosingPlace{0, 16};

platform::Refusal too_few_slots(int needed) {
  return {"Insufficent character slots to transfer party - need " + std::to_string(needed) + " in party to xfer to."};
}

// The destination the accepted selected_file names: refused when it is no
// plain file name, one that could mean several files, or the current game
// by its name.
platform::Outcome<std::string> destination_path(const data::ProgramState& state) {
  platform::Outcome<std::string> path =
      data::typed_game_path(state.paths.saves_dir, state.current_game.selected_file.data());
  if (!path) return path;
  if (path.value() == state.current_game.game_path) return platform::Refusal{std::string(kSameFileText)};
  return path;
}

// Copies into an open destination that is not the source; every refusal
// comes before the first write.
platform::Done copy_party(data::ProgramState& state, kit::Kit& kit, platform::BinaryFile& source,
                          platform::BinaryFile& destination, const std::string& destination_path) {
  const std::string destination_name = platform::file_name_of(destination_path);
  const data::PartyList& party = state.current_game.party;
  // Every refusal of the destination's party list names the file.
  const platform::Outcome<data::PartyList> destination_party =
      data::read_party_list(destination, destination_name, data::FileNaming::always);
  if (!destination_party) return destination_party.refusal();
  if (party.party_size > destination_party->party_size) return too_few_slots(party.party_size);
  // Another program's change while the question is up is not written over.
  const platform::Outcome<data::DestinationAsRead> destination_as_read =
      data::read_destination(destination, destination_name, destination_party->party_slots);
  if (!destination_as_read) return destination_as_read.refusal();
  if (platform::Done allowed = state.backups.refusal_by_name(destination_path); !allowed) return allowed;
  const bool with_fame = screen::prompt_box(kit, {kFameQuestion}, screen::centred, "YN") == 'Y';
  // The backup and the copy take a while; the question is gone meanwhile.
  kit.present();
  const platform::Outcome<data::PartyCopy> copy =
      data::read_party_copy(source, data::game_file_name(state.current_game), party.party_slots, with_fame);
  if (!copy) return copy.refusal();
  if (platform::Done written = write_edit(
          kit, state, destination, destination_path, "transfer the party",
          data::party_copy_batch(*copy, destination_party->party_slots),
          [&](platform::WriteBatch& batch) { data::expect_destination(batch, *destination_as_read); });
      !written) {
    return written;
  }
  if (copy->fame_and_fortune) state.party_values = *copy->fame_and_fortune;
  return {};
}

// Every step up to the last write; the files close when it returns. Done
// without a copy when the user stepped back.
platform::Outcome<bool> transfer(Session& session) {
  data::ProgramState& state = session.state;
  auto source = data::open_current_game(state.current_game);
  if (!source) return source.refusal();
  data::CurrentGame& game = state.current_game;
  // The folder as it is now: the game may have saved a moment ago.
  state.games = data::list_saved_games(state.paths.saves_dir, data::read_saves_folder(state.paths.saves_dir));
  if (screen::run_selection_form(session.kit, kLabel, kHelp, game.selected_file, state.games.game_list,
                                 screen::SelectionShadow::none) != kit::FormResult::accepted) {
    return false;
  }
  platform::trim_trailing_blanks(game.selected_file);
  const platform::Outcome<std::string> path = destination_path(state);
  if (!path) return path.refusal();
  auto destination = data::open_saved_game(path.value());
  if (!destination) {
    // As after any failed open of a saved game: load one again first.
    data::unload_game(game);
    return destination.refusal();
  }
  // A link, or another spelling of the name on a disk that ignores case.
  if (destination->same_file_as(source.value())) return platform::Refusal{std::string(kSameFileText)};
  if (platform::Done copied = copy_party(state, session.kit, source.value(), destination.value(), path.value());
      !copied) {
    return copied.refusal();
  }
  return true;
}

}  // namespace

platform::Done transfer_party(Session& session) {
  const platform::Outcome<bool> copied = transfer(session);
  if (!copied) return copied.refusal();
  if (copied.value()) {
    screen::prompt_box(session.kit, {"     Party transfered      ", " Press any key to continue "}, kClosingPlace, "");
  }
  return {};
}

}  // namespace commands
