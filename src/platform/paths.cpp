#include "platform/paths.h"

namespace platform {
namespace {

// Where the file name of `path` begins.
std::size_t name_start(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Where the extension of the file name of `path` begins; the end of
// `path` when it has none.
std::size_t extension_start(std::string_view path) {
  const std::string_view name = path.substr(name_start(path));
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name == "..") return path.size();
  return name_start(path) + dot;
}

}  // namespace

bool has_directory(std::string_view path) { return name_start(path) != 0; }

std::string directory_of(std::string_view path) {
  if (!has_directory(path)) return "./";
  return std::string(path.substr(0, name_start(path)));
}

std::string file_name_of(std::string_view path) { return std::string(path.substr(name_start(path))); }

std::string joined_path(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

std::string extension_of(std::string_view path) { return std::string(path.substr(extension_start(path))); }

std::string without_extension(std::string_view path) { return std::string(path.substr(0, extension_start(path))); }

}  // namespace platform
