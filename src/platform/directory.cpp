/*
 * Answers questions about directories and the paths in them, and finds entries by name without
 * regard to case. Most lookups report failure as an empty result or false, while change_directory
 * returns the error. The case-blind search tries the exact spelling first and scans the directory
 * only when that fails. Apart from the process's working directory, no state is kept between
 * calls.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/paths.h"

namespace platform {
namespace {

// unique_ptr skips its deleter for a null pointer, so a failed opendir leads to no closedir.
struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// stat follows symbolic links, so a link counts as what it leads to, and a dangling one is of
// neither kind.
bool is_kind(const std::string& path, EntryKind kind) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  return kind == EntryKind::regular_file ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

}  // namespace

std::vector<std::string> entry_names(const std::string& directory) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
  // readdir promises no order, so sorting is what makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> real_path(const std::string& path) {
  // Given a null buffer, realpath allocates the result with malloc, so it must go back through
  // free.
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

bool has_other_names(const std::string& path) {
  struct stat status {};
  // A failed stat gives false too, as if there were one name.
  return ::stat(path.c_str(), &status) == 0 && status.st_nlink > 1;
}

bool is_directory(const std::string& path) { return is_kind(path, EntryKind::directory); }

std::optional<std::uintmax_t> regular_file_size(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::string> current_directory() {
  std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
  if (!path) return std::nullopt;
  return std::string(path.get());
}

Done change_directory(const std::string& path) {
  if (::chdir(path.c_str()) != 0) {
    // Saved first, because strerror may itself change errno.
    const int error_number = errno;
    return Refusal{std::strerror(error_number), error_number};
  }
  return {};
}

std::string dos_upper_case(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), dos_upper);
  return upper;
}

std::vector<std::string> find_entries_case_blind(const std::string& directory, std::string_view name, EntryKind kind) {
  // A slash would let the name reach into another directory, and an empty name would match no
  // entry.
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  const std::string wanted(name);
  // An entry spelled exactly so but of the other kind does not end the search; the scan may still
  // find a match.
  if (is_kind(joined_path(directory, wanted), kind)) return {wanted};
  // Only the names of the right length are compared, and only those that
  // match are kept and sorted.
  std::vector<std::string> spellings;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
  if (!dir) return spellings;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view spelling = entry->d_name;
    // The equal lengths also keep std::equal from reading past the end of `name`. is_kind comes
    // last because it costs a system call.
    if (spelling.size() == name.size() &&
        std::equal(spelling.begin(), spelling.end(), name.begin(),
                   [](char a, char b) { return dos_upper(a) == dos_upper(b); }) &&
        is_kind(joined_path(directory, spelling), kind)) {
      // Copied, because the next readdir may overwrite the entry that `spelling` points into.
      spellings.emplace_back(spelling);
    }
  }
  std::sort(spellings.begin(), spellings.end());
  return spellings;
}

std::optional<std::string> find_entry_case_blind(const std::string& directory, std::string_view name, EntryKind kind) {
  std::vector<std::string> spellings = find_entries_case_blind(directory, name, kind);
  if (spellings.empty()) return std::nullopt;
  // Names sort by byte value, so capitals win: of "SAVE" and "save", sought as "Save", "SAVE" is
  // returned.
  return std::move(spellings.front());
}

}  // namespace platform
