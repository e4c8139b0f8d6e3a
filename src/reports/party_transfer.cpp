#include "reports/party_transfer.h"

#include <filesystem>
#include <string>

#include "data/game_selection.h"
#include "data/party_transfer.h"
#include "data/program_state.h"
#include "platform/binary_file.h"
#include "platform/text.h"
#include "screen/boxes.h"
#include "screen/selection_form.h"

namespace reports {
namespace {

constexpr std::string_view kNoGameText = "No saved game loaded - please load a game first.";
constexpr std::string_view kLabel = "Transfer party to: ";
constexpr std::string_view kHelp = "Name of saved game file to transfer to - Enter to accept, Escape to cancel.";
constexpr std::string_view kSameFileText = "Can not transfer to same file!";
constexpr std::string_view kFameQuestion = " Transfer Fame and Fortune (Y/N)? ";
constexpr screen::BoxPlace kClosingPlace{0, 16};

std::string file_name_of(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string too_few_slots_text(int needed) {
  return "Insufficent character slots to transfer party - need " + std::to_string(needed) + " in party to xfer to.";
}

std::string source_unreadable_text(const std::string& file_name) {
  return "The party could not be read whole from " + file_name + "; nothing was written.";
}

std::string destination_unwritable_text(const std::string& file_name) {
  return "The party could not be transferred whole to " + file_name + ".";
}

// The destination the accepted selected_file names, or nothing after a
// message: not a plain file name, or the current game by its name.
std::optional<std::string> destination_path(kit::Kit& kit, const data::ProgramState& state) {
  const std::string name = state.current_game.selected_file.data();
  if (name.empty()) {
    screen::message_box(kit, "No file name given.");
    return std::nullopt;
  }
  std::optional<std::string> path = data::saved_game_path(state.paths.saves_dir, name);
  if (!path) {
    screen::message_box(kit, "\"" + name + "\" is not the name of a file in the saves directory.");
    return std::nullopt;
  }
  if (*path == state.current_game.game_path) {
    screen::message_box(kit, kSameFileText);
    return std::nullopt;
  }
  return path;
}

// Copies into an open destination that is not the source; every refusal
// comes before the first write.
void copy_party(kit::Kit& kit, data::ProgramState& state, platform::BinaryFile& source,
                platform::BinaryFile& destination, const std::string& destination_name) {
  const data::PartyList& party = state.current_game.party;
  const data::PartyListReading destination_party = data::read_party_list(destination, destination_name);
  if (!destination_party.party) {
    screen::message_box(kit, destination_party.error.value_or(destination_name));
    return;
  }
  if (party.party_size > destination_party.party->party_size) {
    screen::message_box(kit, too_few_slots_text(party.party_size));
    return;
  }
  const bool with_fame = screen::prompt_box(kit, {kFameQuestion}, screen::centred, "YN") == 'Y';
  const std::optional<data::PartyCopy> copy = data::read_party_copy(source, party.party_slots, with_fame);
  if (!copy) {
    screen::message_box(kit, source_unreadable_text(data::game_file_name(state.current_game)));
    return;
  }
  if (!data::write_party_copy(destination, *copy, destination_party.party->party_slots)) {
    screen::message_box(kit, destination_unwritable_text(destination_name));
    return;
  }
  if (copy->fame_and_fortune) state.party_values = *copy->fame_and_fortune;
  screen::prompt_box(kit, {"     Party transfered      ", " Press any key to continue "}, kClosingPlace, "");
}

}  // namespace

void transfer_party(kit::Kit& kit, data::ProgramState& state) {
  data::CurrentGame& game = state.current_game;
  if (!game.game_loaded) {
    screen::message_box(kit, kNoGameText);
    return;
  }
  platform::FileOpening source = platform::BinaryFile::open(game.game_path, platform::FileMode::read_write);
  if (!source.file) {
    screen::message_box(kit, source.error_text);
    return;
  }
  if (screen::run_selection_form(kit, kLabel, kHelp, game.selected_file, state.games.game_list,
                                 screen::SelectionShadow::none) != kit::FormResult::accepted) {
    return;
  }
  platform::trim_trailing_blanks(game.selected_file.data());
  const std::optional<std::string> path = destination_path(kit, state);
  if (!path) return;
  platform::FileOpening destination = platform::BinaryFile::open(*path, platform::FileMode::read_write);
  if (!destination.file) {
    // As after any failed open of a saved game: load one again first.
    game.game_loaded = false;
    screen::message_box(kit, destination.error_text);
    return;
  }
  // A link, or another spelling of the name on a disk that ignores case.
  if (destination.file->same_file_as(*source.file)) {
    screen::message_box(kit, kSameFileText);
    return;
  }
  copy_party(kit, state, *source.file, *destination.file, file_name_of(*path));
}

}  // namespace reports
