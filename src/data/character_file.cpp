/*
 * Links the record bytes of a saved game to the edit buffers: read_character fills them and notes
 * the slot, and character_batch accepts only that slot when it prepares a write.
 */
#include "data/character_file.h"

#include "data/character_codec.h"
#include "data/saved_game.h"
#include "platform/joined_text.h"

namespace data {

bool read_character(platform::BinaryFile& game_file, int slot, const Catalogue& catalogue, EditBuffers& buffers) {
  const auto record = read_record(game_file, slot);
  if (!record) return false;
  decode_character(*record, catalogue, buffers);
  buffers.record_as_read = *record;
  buffers.record_slot = slot;
  return true;
}

platform::Outcome<platform::WriteBatch> character_batch(int slot, EditBuffers& buffers) {
  if (buffers.record_slot != slot) return platform::Refusal{"the record was not read first"};
  encode_character(buffers);
  platform::WriteBatch batch;
  // The bytes last read go in as the expected content, ahead of the new ones; record_as_read
  // itself is not changed here.
  expect_record(batch, slot, buffers.record_as_read);
  add_record(batch, slot, buffers.record_buffer);
  return batch;
}

std::string record_unreadable_text(std::string_view file_name, int slot) {
  return platform::joined_text({file_name, " holds no whole character record in slot ", std::to_string(slot), "."});
}

}  // namespace data
