#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "fixtures/fixtures.h"

namespace fuzz {

// A directory of the target's own, made once per run and removed at its end.
inline const fixtures::TempDir& scratch_directory() {
  static const fixtures::TempDir directory;
  return directory;
}

inline std::string write_scratch_file(const std::string& name, std::span<const std::uint8_t> bytes) {
  const std::string path = scratch_directory().path() + name;
  fixtures::write_file(path, fixtures::Bytes(bytes.begin(), bytes.end()));
  return path;
}

}  // namespace fuzz
