#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

constexpr std::size_t longest_listed_name = 12;

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

std::string joined(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool is_kind(const std::string& path, EntryKind kind) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  return kind == EntryKind::regular_file ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

char dos_upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// '*' any run of characters, '?' one; after a mismatch the last '*' takes
// one character more, which is all the backtracking a wildcard needs.
bool matches(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

std::vector<std::string> entry_names(const std::string& directory) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> real_path(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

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

bool listed_by(std::string_view name, std::string_view pattern) {
  return !name.empty() && name.front() != '.' && name.size() <= longest_listed_name &&
         matches(dos_upper_case(name), dos_upper_case(pattern));
}

std::vector<FoundFile> find_files(const std::string& directory, std::string_view pattern) {
  std::vector<FoundFile> found;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (!listed_by(name, pattern)) continue;
    std::string listed = dos_upper_case(name);
    // The directory says what most entries are; a link, or a file system
    // that does not say, needs a look at the file itself.
    const bool regular =
        entry->d_type == DT_REG || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) &&
                                    is_kind(joined(directory, std::string(name)), EntryKind::regular_file));
    if (regular) found.push_back({std::move(listed), std::string(name)});
  }
  const auto in_listed_order = [](const FoundFile& a, const FoundFile& b) {
    const int order = a.listed_name.compare(b.listed_name);
    return order != 0 ? order < 0 : a.real_name < b.real_name;
  };
  std::sort(found.begin(), found.end(), in_listed_order);
  bool relisted = false;
  for (std::size_t first = 0; first < found.size();) {
    std::size_t end = first + 1;
    while (end < found.size() && found[end].listed_name == found[first].listed_name) ++end;
    if (end - first > 1) {
      for (std::size_t i = first; i < end; ++i) found[i].listed_name = found[i].real_name;
      relisted = true;
    }
    first = end;
  }
  if (relisted) std::sort(found.begin(), found.end(), in_listed_order);
  return found;
}

std::vector<std::string> find_entries_case_blind(const std::string& directory, std::string_view name, EntryKind kind) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  const std::string wanted(name);
  if (is_kind(joined(directory, wanted), kind)) return {wanted};
  const std::string upper_wanted = dos_upper_case(name);
  std::vector<std::string> spellings;
  for (const std::string& entry : entry_names(directory)) {
    if (dos_upper_case(entry) == upper_wanted && is_kind(joined(directory, entry), kind)) spellings.push_back(entry);
  }
  return spellings;
}

std::optional<std::string> find_entry_case_blind(const std::string& directory, std::string_view name, EntryKind kind) {
  std::vector<std::string> spellings = find_entries_case_blind(directory, name, kind);
  if (spellings.empty()) return std::nullopt;
  return std::move(spellings.front());
}

}  // namespace platform
