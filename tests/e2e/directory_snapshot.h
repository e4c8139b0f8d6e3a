#pragma once

#include <map>
#include <string>

#include "fixtures/temp_dir.h"

namespace e2e {

// Every file under a directory, by its path there, with its bytes (a link
// by where it points): to show that a run changed, added or left behind
// nothing at all.
using DirectorySnapshot = std::map<std::string, fixtures::Bytes>;
DirectorySnapshot snapshot_of(const std::string& directory);

}  // namespace e2e
