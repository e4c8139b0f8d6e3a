#include "data/character_file.h"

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

int write_character(platform::BinaryFile& game_file, int slot, EditBuffers& buffers) {
  if (buffers.record_slot != slot || game_file.size() < save_layout::length_for_records(slot + 1)) return 0;
  encode_character(buffers);
  return write_record(game_file, slot, buffers.record_buffer) ? 1 : 0;
}

std::string record_unreadable_text(std::string_view file_name, int slot) {
  return std::string(file_name) + " holds no whole character record in slot " + std::to_string(slot) + ".";
}

}  // namespace data
