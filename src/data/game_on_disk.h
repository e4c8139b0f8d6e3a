#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_identity.h"

namespace data {

// The loaded game's file as this program last knew it: read when it was
// loaded, and brought along by every write of the program's own, so that a
// difference from the disk is another program's doing.
struct GameOnDisk {
  platform::FileIdentity identity;
  std::vector<std::uint8_t> bytes;
  friend bool operator==(const GameOnDisk&, const GameOnDisk&) = default;
};

}  // namespace data
