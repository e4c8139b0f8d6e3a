#include "reports/party_transfer.h"

#include <optional>
#include <string>

#include "data/game_selection.h"
#include "data/party_transfer.h"
#include "data/program_state.h"
#include "data/write_after_backup.h"
#include "platform/binary_file.h"
#include "platform/fixed_text.h"
#include "platform/paths.h"
#include "screen/boxes.h"
#include "screen/selection_form.h"

namespace reports {
namespace {

constexpr std::string_view kLabel = "Transfer party to: ";
constexpr std::string_view kHelp = "Name of saved game file to transfer to - Enter to accept, Escape to cancel.";
constexpr std::string_view kSameFileText = "Can not transfer to same file!";
constexpr std::string_view kFameQuestion = " Transfer Fame and Fortune (Y/N)? ";
constexpr screen::BoxPlace kClosingPlace{0, 16};

std::string too_few_slots_text(int needed) {
  return "Insufficent character slots to transfer party - need " + std::to_string(needed) + " in party to xfer to.";
}

std::string source_unreadable_text(const std::string& file_name) {
  return "The party could not be read whole from " + file_name + "; nothing was written.";
}

// The game selection's refusals of a file, each naming the destination:
// not all of them name the file they refuse.
std::string naming(const std::string& file_name, const std::string& refusal) {
  return refusal.find(file_name) == std::string::npos ? file_name + ": " + refusal : refusal;
}

// The destination the accepted selected_file names, or nothing after a
// message: no plain file name, one that could mean several files, or the
// current game by its name.
std::optional<std::string> destination_path(kit::Kit& kit, const data::ProgramState& state) {
  platform::Outcome<std::string> path =
      data::typed_game_path(state.paths.saves_dir, state.current_game.selected_file.data());
  if (!path) {
    screen::message_box(kit, path.refusal().message);
    return std::nullopt;
  }
  if (path.value() == state.current_game.game_path) {
    screen::message_box(kit, kSameFileText);
    return std::nullopt;
  }
  return std::move(path).value();
}

// Copies into an open destination that is not the source; every refusal
// comes before the first write. True once the whole party is in.
bool copy_party(kit::Kit& kit, data::ProgramState& state, platform::BinaryFile& source,
                platform::BinaryFile& destination, const std::string& destination_path) {
  const std::string destination_name = platform::file_name_of(destination_path);
  const data::PartyList& party = state.current_game.party;
  const platform::Outcome<data::PartyList> destination_party = data::read_party_list(destination, destination_name);
  if (!destination_party) {
    screen::message_box(kit, naming(destination_name, destination_party.refusal().message));
    return false;
  }
  if (party.party_size > destination_party->party_size) {
    screen::message_box(kit, too_few_slots_text(party.party_size));
    return false;
  }
  if (const std::optional<std::string> refusal = state.backups.refusal_by_name(destination_path)) {
    screen::message_box(kit, *refusal);
    return false;
  }
  const bool with_fame = screen::prompt_box(kit, {kFameQuestion}, screen::centred, "YN") == 'Y';
  const std::optional<data::PartyCopy> copy = data::read_party_copy(source, party.party_slots, with_fame);
  if (!copy) {
    screen::message_box(kit, source_unreadable_text(data::game_file_name(state.current_game)));
    return false;
  }
  const std::optional<std::string> refusal = data::write_after_backup(
      state.backups, destination_path, "transfer the party",
      [&] { return data::write_party_copy(destination, *copy, destination_party->party_slots); });
  if (refusal) {
    screen::message_box(kit, *refusal);
    return false;
  }
  if (copy->fame_and_fortune) state.party_values = *copy->fame_and_fortune;
  return true;
}

// Every step up to the last write; the files close when it returns.
bool transfer(kit::Kit& kit, data::ProgramState& state) {
  auto source = data::open_current_game(state.current_game);
  if (!source) {
    screen::message_box(kit, source.refusal().message);
    return false;
  }
  data::CurrentGame& game = state.current_game;
  if (screen::run_selection_form(kit, kLabel, kHelp, game.selected_file, state.games.game_list,
                                 screen::SelectionShadow::none) != kit::FormResult::accepted) {
    return false;
  }
  platform::trim_trailing_blanks(game.selected_file);
  const std::optional<std::string> path = destination_path(kit, state);
  if (!path) return false;
  auto destination = platform::BinaryFile::open(*path, platform::FileMode::read_write);
  if (!destination) {
    // As after any failed open of a saved game: load one again first.
    game.game_loaded = false;
    screen::message_box(kit, destination.refusal().message);
    return false;
  }
  // A link, or another spelling of the name on a disk that ignores case.
  if (destination->same_file_as(source.value())) {
    screen::message_box(kit, kSameFileText);
    return false;
  }
  return copy_party(kit, state, source.value(), destination.value(), *path);
}

}  // namespace

void transfer_party(kit::Kit& kit, data::ProgramState& state) {
  if (transfer(kit, state)) {
    screen::prompt_box(kit, {"     Party transfered      ", " Press any key to continue "}, kClosingPlace, "");
  }
}

}  // namespace reports
