#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "fixtures/temp_dir.h"

namespace test_support {

// What another program (the game, say) does to a saved game while the
// editor has it open.
enum class OtherProgram {
  changes_in_place,    // writes one byte into the same file
  replaces_by_rename,  // writes a new file and renames it over the name
  deletes,
};

struct OtherProgramCase {
  const char* name;
  OtherProgram does;
  // The message the editor's save then gives, after the file's name.
  const char* message_after_name;
};

// The three, and what a save says after each; `file_name` goes first.
inline constexpr OtherProgramCase kOtherPrograms[] = {
    {"changed_in_place", OtherProgram::changes_in_place,
     " was changed by another program since it was read - load again."},
    {"replaced_by_rename", OtherProgram::replaces_by_rename,
     " was changed by another program since it was read - load again."},
    {"deleted", OtherProgram::deletes, " is gone - it was deleted or renamed since it was read."},
};

// Does it to the file at `path`, putting `byte` at `offset` where it writes;
// gives the file's bytes afterwards, nothing when it is gone.
inline std::optional<fixtures::Bytes> other_program(OtherProgram does, const std::string& path, std::uint64_t offset,
                                                    std::uint8_t byte) {
  fixtures::Bytes bytes = fixtures::read_file(path);
  bytes.at(offset) = byte;
  switch (does) {
    case OtherProgram::changes_in_place: {
      std::FILE* file = std::fopen(path.c_str(), "r+b");
      std::fseek(file, static_cast<long>(offset), SEEK_SET);
      std::fputc(byte, file);
      std::fclose(file);
      return bytes;
    }
    case OtherProgram::replaces_by_rename:
      fixtures::write_file(path + ".new", bytes);
      std::filesystem::rename(path + ".new", path);
      return bytes;
    case OtherProgram::deletes: std::filesystem::remove(path); return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace test_support
