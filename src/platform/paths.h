#pragma once

#include <string>
#include <string_view>

namespace platform {

// Paths are split at their last '/' alone: a saved game's path is made of
// the saves directory (which ends in '/') and a DOS file name, and only the
// name is ever shown or changed.

// Whether `path` names a directory of its own, rather than being a name alone.
bool has_directory(std::string_view path);

// The directory that holds `path`, with its closing '/': "SAVES/" of
// "SAVES/GHSAVE01.SAV", "/" of "/GHSAVE01.SAV", "./" of a name alone.
std::string directory_of(std::string_view path);

// The last part of `path`, the name a message gives the file: all of it
// for a name alone.
std::string file_name_of(std::string_view path);

// `name` inside `directory`, with one '/' between them whether or not
// `directory` ends in one; `name` alone for an empty `directory`, the
// current one.
std::string joined_path(std::string_view directory, std::string_view name);

// The extension of the file name of `path`, from its last '.' on (".SAV");
// empty when the name has none or is a dot file's ("." and ".." too).
std::string extension_of(std::string_view path);

// `path` without that extension.
std::string without_extension(std::string_view path);

}  // namespace platform
