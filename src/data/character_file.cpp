#include "data/character_file.h"

#include <utility>

#include "data/character_codec.h"
#include "data/saved_game.h"

namespace data {

bool read_character(platform::BinaryFile& game_file, int slot, const Catalogue& catalogue, EditBuffers& buffers) {
  const auto record = read_record(game_file, slot);
  if (!record) return false;
  decode_character(*record, catalogue, buffers);
  buffers.record_slot = slot;
  return true;
}

CharacterWriting write_character(platform::BinaryFile& game_file, int slot, EditBuffers& buffers) {
  if (buffers.record_slot != slot) return {0, "the record was not read first"};
  if (game_file.size() < save_layout::length_for_records(slot + 1)) return {0, "beyond the end of the file"};
  encode_character(buffers);
  platform::WriteResult result = write_record(game_file, slot, buffers.record_buffer);
  if (!result) return {0, std::move(result.failure)};
  return {1, {}};
}

std::string record_unreadable_text(std::string_view file_name, int slot) {
  return std::string(file_name) + " holds no whole character record in slot " + std::to_string(slot) + ".";
}

}  // namespace data
