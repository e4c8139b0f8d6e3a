/*
 * Joins the record codec to the saved game: read_character fills the buffers from a slot, and
 * character_batch later turns the same buffers into a batch for that slot.
 */
#include "data/character_file.h"

#include "data/character_codec.h"
#include "data/saved_game.h"

namespace data {

platform::Done read_character(platform::BinaryFile& game_file, std::string_view file_name, int slot,
                              const Catalogue& catalogue, EditBuffers& buffers) {
  const auto record = read_record(game_file, file_name, slot);
  if (!record) return record.refusal();
  decode_character(*record, catalogue, buffers);
  // Kept apart from record_buffer, which encode_character overwrites, so that character_batch can
  // still pass on the bytes first read.
  buffers.record_as_read = *record;
  buffers.record_slot = slot;
  return {};
}

platform::Outcome<platform::WriteBatch> character_batch(int slot, EditBuffers& buffers) {
  if (buffers.record_slot != slot) return platform::Refusal{"the record was not read first"};
  encode_character(buffers);
  platform::WriteBatch batch;
  expect_record(batch, slot, buffers.record_as_read);
  add_record(batch, slot, buffers.record_buffer);
  return batch;
}

}  // namespace data
