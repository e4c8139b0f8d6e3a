/*
 * Keeps a byte copy of the loaded game's file, taken whole on loading and then patched with the
 * program's own batches. A fresh read_game_on_disk can be compared with that copy to find what
 * changed from outside.
 */
#include "data/followed_game.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace data {

platform::Outcome<GameOnDisk> read_game_on_disk(const std::string& game_path) {
  auto opening = platform::BinaryFile::open(game_path, platform::FileMode::read_only);
  if (!opening) return opening.refusal();
  platform::BinaryFile& file = opening.value();
  const platform::Outcome<platform::FileIdentity> identity = file.identity();
  if (!identity) return identity.refusal();
  GameOnDisk on_disk{identity.value(), std::vector<std::uint8_t>(file.size())};
  // The buffer has the size the file reported just before; when it cannot be filled, the refusal
  // carries the general input/output error.
  if (!file.read_whole_at(0, on_disk.bytes)) return platform::Refusal{std::strerror(EIO), EIO};
  return on_disk;
}

void remember_game_on_disk(CurrentGame& game) {
  platform::Outcome<GameOnDisk> now = read_game_on_disk(game.game_path);
  game.on_disk = now ? std::optional(std::move(now).value()) : std::nullopt;
  // Counted even when the read failed and on_disk is empty.
  ++game.loads;
}

void follow_own_write(CurrentGame& game, const platform::BinaryFile& file, const std::string& game_path,
                      const platform::WriteBatch& batch) {
  if (!game.game_loaded || !game.on_disk || game_path != game.game_path) return;
  const platform::Outcome<platform::FileIdentity> identity = file.identity();
  // The same path can come to name a different file, so the copy is patched only while the
  // identity still matches.
  if (!identity || identity.value() != game.on_disk->identity) return;
  batch.apply_to(game.on_disk->bytes);
}

}  // namespace data
