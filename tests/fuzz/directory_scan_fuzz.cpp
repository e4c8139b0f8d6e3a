// The directory scan and the game selection in a saves directory full of
// hostile entries (see fixtures/scan_input.h): names of any bytes and
// lengths, any case, directories, FIFOs and symbolic links among the files.
// Only regular files of the pattern are listed, in order, under names that
// fit; a name never leads outside the directory; a FIFO never blocks.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/game_list.h"
#include "data/game_selection.h"
#include "fixtures/scan_input.h"
#include "platform/directory.h"
#include "platform/folder_read.h"
#include "platform/paths.h"
#include "property.h"
#include "scratch.h"

using fuzz::require;

namespace {

// Leaves out names no directory entry can be given: empty, . and .., over 255 bytes, or with a
// slash or NUL. The length 2 is passed because the literal would otherwise end at its NUL.
bool can_be_named(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.size() <= 255 &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

// Makes the entry or quietly skips it, so the directory may hold fewer entries than the input
// lists. Each creating call below fails on a taken name, whatever kind of entry has it.
void make_entry(const std::string& directory, const fixtures::ScanEntry& entry) {
  if (!can_be_named(entry.name)) return;
  const std::string path = directory + entry.name;
  switch (entry.kind) {
    case fixtures::ScanEntryKind::file: {
      // O_EXCL refuses a taken name. Without it a second entry could write into the first, or wait
      // on a FIFO for a reader that never comes.
      const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (descriptor < 0) return;
      if (!entry.contents.empty())
        require(::write(descriptor, entry.contents.data(), entry.contents.size()) >= 0, "write");
      ::close(descriptor);
      break;
    }
    case fixtures::ScanEntryKind::directory: ::mkdir(path.c_str(), 0700); break;
    case fixtures::ScanEntryKind::fifo: ::mkfifo(path.c_str(), 0600); break;
    case fixtures::ScanEntryKind::symlink: {
      // The target stays inside the directory, so that the run reads nothing of the machine's.
      std::string target(entry.contents.begin(), entry.contents.end());
      target = target.substr(0, target.find('\0'));
      target = platform::file_name_of(target);
      if (!target.empty()) {
        // A name the input gives twice keeps its first entry, so a link refused is no fault.
        [[maybe_unused]] const int status = ::symlink(target.c_str(), path.c_str());
      }
      break;
    }
  }
}

// stat follows links, so a link to a regular file counts as one, while a dangling link or a loop
// does not.
bool is_regular_file(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// saves_dir must end in a slash. After it there has to be a name without another slash:
// SAVES/GHSAVE01.SAV is inside, SAVES/ and SAVES/A/B are not.
bool inside(const std::string& saves_dir, const std::string& path) {
  return path.starts_with(saves_dir) && path.find('/', saves_dir.size()) == std::string::npos &&
         path.size() > saves_dir.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string saves_dir = fuzz::scratch_directory().path() + "SAVES/";
  std::filesystem::remove_all(saves_dir);
  std::filesystem::create_directory(saves_dir);
  const std::vector<fixtures::ScanEntry> entries = fixtures::scan_entries(std::span(data, size));
  for (const fixtures::ScanEntry& entry : entries) make_entry(saves_dir, entry);

  // No limit is set here, so found is the full list that the limited list below is measured
  // against.
  const auto found = platform::read_folder(saves_dir, data::save_file_pattern, SIZE_MAX).files;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const platform::FoundFile& file = found[i];
    // 12 is the length of GHSAVE01.SAV: eight characters, a dot and three.
    require(file.listed_name.size() <= 12 && file.listed_name.front() != '.', "listed names fit and are not hidden");
    const std::string upper = platform::dos_upper_case(file.real_name);
    // The file counts itself, hence more than one. With GHSAVE01.SAV and ghsave01.sav both there,
    // each keeps its real name; ghsave01.sav alone is listed in capitals.
    const bool case_alike = std::count_if(found.begin(), found.end(), [&](const platform::FoundFile& other) {
                              return platform::dos_upper_case(other.real_name) == upper;
                            }) > 1;
    require(file.listed_name == (case_alike ? file.real_name : upper),
            "listed in capitals, or under the real name where names differ only in case");
    require(upper.starts_with("GHSAVE") && upper.ends_with(".SAV"), "names match the pattern");
    require(is_regular_file(saves_dir + file.real_name), "only regular files are listed");
    require(i == 0 || found[i - 1].listed_name < file.listed_name, "the list is in name order, each name once");
  }

  const data::GameList list = data::list_saved_games(saves_dir, data::read_saves_folder(saves_dir));
  require(list.game_count == std::min<int>(static_cast<int>(found.size()), data::game_list_room), "a row per file");
  // Exactly game_list_room files fill the list without the flag; one more sets it.
  require(list.more_files_found == (found.size() > static_cast<std::size_t>(data::game_list_room)),
          "the overflow is told");
  for (int row = 0; row < list.game_count; ++row) {
    require(list.game_list.row(row).starts_with(found[static_cast<std::size_t>(row)].listed_name),
            "rows start with the name");
  }

  std::vector<std::string> typed;
  // Names that make_entry skipped are tried too, such as .. or names with slashes where the input
  // has them, as these are the ones that could lead out of the directory.
  for (const fixtures::ScanEntry& entry : entries) {
    typed.push_back(entry.name);
    typed.push_back(platform::dos_upper_case(entry.name));
  }
  for (const std::string& name : typed) {
    if (const auto path = data::saved_game_path(saves_dir, name))
      require(inside(saves_dir, path.value()), "a path stays inside");
    const auto selection = data::select_saved_game(saves_dir, name);
    if (selection) {
      const std::string& path = selection->game_path;
      require(inside(saves_dir, path), "the chosen game is inside");
      require(is_regular_file(path), "the chosen game is a regular file");
      // Blanks after a typed name do not count. For a name of blanks only, npos + 1 is 0 and the
      // result is empty.
      const std::string typed_name = name.substr(0, name.find_last_not_of(' ') + 1);
      require(platform::dos_upper_case(path.substr(saves_dir.size())) == platform::dos_upper_case(typed_name),
              "the chosen game is the one named");
    }
    // Finding nothing is no fault here; only an entry under another name is.
    for (const auto kind : {platform::EntryKind::regular_file, platform::EntryKind::directory}) {
      if (const auto real = platform::find_entry_case_blind(saves_dir, name, kind)) {
        require(platform::dos_upper_case(*real) == platform::dos_upper_case(name),
                "the entry has the name in any case");
      }
    }
  }
  return 0;
}
