#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/outcome.h"
#include "platform/write_batch.h"

namespace data {

// Refused when a backup of `backup_size` bytes cannot go back into a game
// of `game_size` (the editor never changes a file's length). Asked before
// either is read whole, so that a backup of any other size is never held.
platform::Done same_length(std::string_view backup_name, std::uint64_t backup_size, std::string_view game_name,
                           std::uint64_t game_size);

// The batch that puts a backup back into its game: every byte of `backup`,
// the bytes of the file named `backup_name`, over `current`, the bytes of
// the game `game_name` as they were read; it goes in only while the game
// still holds them. Refused when the lengths differ (the editor never
// changes a file's length), and when the two differ in the character count
// or after the records: the editor writes only a saved game's header and
// records.
platform::Outcome<platform::WriteBatch> restore_batch(std::string_view backup_name, std::span<const std::uint8_t> backup,
                                                      std::string_view game_name,
                                                      std::span<const std::uint8_t> current);

}  // namespace data
