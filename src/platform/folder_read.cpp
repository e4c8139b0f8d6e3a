#include "platform/folder_read.h"

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/directory.h"

namespace platform {
namespace {

constexpr std::size_t longest_listed_name = 12;

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// '*' any run of characters, '?' one; after a mismatch the last '*' takes
// one character more, which is all the backtracking a wildcard needs.
bool fits_with_stars(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == dos_upper(name[n]))) {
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

// A pattern in upper case, cut where its stars begin and end: what comes
// before the first and after the last has one length each, so it is
// compared in place, and only what lies between needs the search.
class NamePattern {
 public:
  explicit NamePattern(std::string_view pattern)
      : upper_(dos_upper_case(pattern)),
        first_star_(std::min(upper_.find('*'), upper_.size())),
        last_star_(upper_.find('*') == std::string::npos ? upper_.size() : upper_.rfind('*') + 1),
        shared_start_(std::min(upper_.find_first_of("*?"), upper_.size())) {}

  // How many characters every name it matches begins with, the same in
  // upper case.
  std::size_t shared_start() const { return shared_start_; }

  bool matches(std::string_view name) const {
    const std::size_t tail = upper_.size() - last_star_;
    if (name.size() < first_star_ + tail) return false;
    if (!fits(name.data(), 0, first_star_) || !fits(name.data() + name.size() - tail, last_star_, tail)) return false;
    if (first_star_ == upper_.size()) return name.size() == upper_.size();
    // One star takes whatever lies between.
    if (last_star_ - first_star_ == 1) return true;
    const std::string_view between = std::string_view(upper_).substr(first_star_, last_star_ - first_star_);
    return fits_with_stars(name.substr(first_star_, name.size() - first_star_ - tail), between);
  }

 private:
  // Whether the `length` characters at `name` fit the pattern's from `at`.
  bool fits(const char* name, std::size_t at, std::size_t length) const {
    // Spelt in capitals, as a DOS disk spells it, the name is one comparison.
    if (std::memcmp(name, upper_.data() + at, length) == 0) return true;
    for (std::size_t i = 0; i < length; ++i) {
      const char wanted = upper_[at + i];
      if (name[i] != wanted && dos_upper(name[i]) != wanted && wanted != '?') return false;
    }
    return true;
  }

  std::string upper_;
  // Where the first star is and where the last one ends; both the end
  // when there is none.
  std::size_t first_star_;
  std::size_t last_star_;
  std::size_t shared_start_;
};

// A matching name as read, held without an allocation (names longer than a
// name field are never kept). Its upper-case spelling is padded with 0,
// which no name holds, so that a name sorts before every longer name it
// begins.
using NameBytes = std::array<char, longest_listed_name>;
struct Candidate {
  NameBytes upper{};
  NameBytes real{};
  std::uint8_t length = 0;
  // It differs only in case from another name kept, and is listed as spelt.
  bool twin = false;

  std::string_view real_name() const { return {real.data(), length}; }
  std::string_view listed_name() const { return {twin ? real.data() : upper.data(), length}; }
};

int upper_order(const NameBytes& a, const NameBytes& b) { return std::memcmp(a.data(), b.data(), a.size()); }

// The order of `name` in upper case against `upper`, from `from` on.
int upper_order(std::string_view name, const NameBytes& upper, std::size_t from) {
  for (std::size_t i = from; i < upper.size(); ++i) {
    const auto mine = static_cast<unsigned char>(i < name.size() ? dos_upper(name[i]) : '\0');
    const auto theirs = static_cast<unsigned char>(upper[i]);
    if (mine != theirs) return mine < theirs ? -1 : 1;
  }
  return 0;
}

bool same_upper_name(const Candidate& a, const Candidate& b) { return upper_order(a.upper, b.upper) == 0; }

bool before_by_upper_name(const Candidate& a, const Candidate& b) {
  const int order = upper_order(a.upper, b.upper);
  return order != 0 ? order < 0 : a.real_name() < b.real_name();
}

// Of the same type as before_by_upper_name, so that both sorts are one.
bool before_by_listed_name(const Candidate& a, const Candidate& b) {
  const int order = a.listed_name().compare(b.listed_name());
  return order != 0 ? order < 0 : a.real_name() < b.real_name();
}

// The lowest `room` matching names by their upper-case spelling, as a heap
// with the highest on top. `twin_left_out` tells that a name was left out
// that differs only in case from the top at the time: it may be the twin of
// a name kept.
struct LowestNames {
  std::vector<Candidate> heap;
  bool more = false;
  bool twin_left_out = false;

  // A name that comes after the top, told from its characters after the
  // first `shared_start`, which every matching name has, stays out whether
  // it matches or not: once the list is full and known to be more than
  // full, that is all most names of a large folder cost.
  bool stays_out(std::string_view name, std::size_t shared_start) const {
    return more && !heap.empty() && upper_order(name, heap.front().upper, shared_start) > 0;
  }

  // `name` matches, and begins with the `shared_start` characters every
  // matching name has.
  void offer(std::string_view name, std::size_t shared_start, std::size_t room) {
    if (heap.size() < room) {
      heap.push_back(candidate_of(name));
      std::push_heap(heap.begin(), heap.end(), before_by_upper_name);
      return;
    }
    more = true;
    if (heap.empty()) return;
    const int order = upper_order(name, heap.front().upper, shared_start);
    if (order > 0 || (order == 0 && name >= heap.front().real_name())) {
      twin_left_out = twin_left_out || order == 0;
      return;
    }
    std::pop_heap(heap.begin(), heap.end(), before_by_upper_name);
    const NameBytes left_out = heap.back().upper;
    heap.back() = candidate_of(name);
    std::push_heap(heap.begin(), heap.end(), before_by_upper_name);
    twin_left_out = twin_left_out || upper_order(left_out, heap.front().upper) == 0;
  }

 private:
  static Candidate candidate_of(std::string_view name) {
    Candidate candidate{{}, {}, static_cast<std::uint8_t>(name.size())};
    std::copy(name.begin(), name.end(), candidate.real.begin());
    std::transform(name.begin(), name.end(), candidate.upper.begin(), dos_upper);
    return candidate;
  }
};

// One read of `directory`: its matching names, and the hidden names that
// `keep_hidden` takes, added to `hidden_names`.
LowestNames read_names(const std::string& directory, const NamePattern& pattern, std::size_t room, NameTest keep_hidden,
                       std::vector<std::string>& hidden_names) {
  LowestNames lowest;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(directory.c_str()));
  if (!dir) return lowest;
  std::string path;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name.starts_with('.')) {
      if (keep_hidden != nullptr && keep_hidden(name)) hidden_names.emplace_back(name);
      continue;
    }
    if (name.empty() || name.size() > longest_listed_name || lowest.stays_out(name, pattern.shared_start()) ||
        !pattern.matches(name)) {
      continue;
    }
    // The directory says what most entries are; a link, or a file system
    // that does not say, needs a look at the file itself.
    if (entry->d_type != DT_REG) {
      if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK) continue;
      path.assign(directory);
      if (!path.empty() && path.back() != '/') path += '/';
      if (!regular_file_size(path.append(name))) continue;
    }
    lowest.offer(name, pattern.shared_start(), room);
  }
  return lowest;
}

// `kept` in listed order: names that differ only in case are listed as
// spelt, which moves them behind the capitals.
std::vector<FoundFile> in_listed_order(std::vector<Candidate>& kept) {
  std::sort(kept.begin(), kept.end(), before_by_upper_name);
  bool relisted = false;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    kept[i].twin = (i > 0 && same_upper_name(kept[i - 1], kept[i])) ||
                   (i + 1 < kept.size() && same_upper_name(kept[i], kept[i + 1]));
    relisted = relisted || kept[i].twin;
  }
  // Without twins the order of the capitals is the listed order already.
  if (relisted) std::sort(kept.begin(), kept.end(), before_by_listed_name);
  std::vector<FoundFile> found;
  found.reserve(kept.size());
  for (const Candidate& candidate : kept) {
    found.push_back({std::string(candidate.listed_name()), std::string(candidate.real_name())});
  }
  return found;
}

bool has_twins(std::vector<Candidate>& kept) {
  std::sort(kept.begin(), kept.end(), before_by_upper_name);
  return std::adjacent_find(kept.begin(), kept.end(), same_upper_name) != kept.end();
}

}  // namespace

bool listed_by(std::string_view name, std::string_view pattern) {
  return !name.empty() && name.front() != '.' && name.size() <= longest_listed_name &&
         NamePattern(pattern).matches(name);
}

FolderEntries read_folder(const std::string& directory, std::string_view pattern, std::size_t room,
                          NameTest keep_hidden) {
  FolderEntries entries;
  const NamePattern upper_pattern(pattern);
  LowestNames lowest = read_names(directory, upper_pattern, room, keep_hidden, entries.hidden_names);
  std::sort(entries.hidden_names.begin(), entries.hidden_names.end());
  entries.more_files = lowest.more;
  // Names that differ only in case, kept or at the edge, are listed as
  // spelt and may move behind names left out: only the whole folder's
  // order tells which come first then, so it is read again, whole.
  if (lowest.more && (lowest.twin_left_out || has_twins(lowest.heap))) {
    lowest =
        read_names(directory, upper_pattern, std::numeric_limits<std::size_t>::max(), nullptr, entries.hidden_names);
  }
  entries.files = in_listed_order(lowest.heap);
  if (entries.files.size() > room) entries.files.resize(room);
  return entries;
}

}  // namespace platform
