#include "platform/text_file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/descriptor.h"
#include "platform/directory.h"
#include "platform/joined_text.h"
#include "platform/open_error.h"
#include "platform/paths.h"

namespace platform {

TextFileOutput::~TextFileOutput() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void TextFileOutput::write(std::string_view text) {
  while (!text.empty() && write_error_ == 0) {
    const ssize_t written = ::write(descriptor_, text.data(), text.size());
    if (written < 0) {
      if (errno != EINTR) write_error_ = errno;
      continue;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

Done TextFileOutput::finish() {
  const int result = ::close(descriptor_);
  descriptor_ = -1;
  if (write_error_ == 0 && result != 0) write_error_ = errno;
  if (write_error_ == 0) return {};
  return Refusal{"Could not write " + name_ + ": " + std::strerror(write_error_), write_error_};
}

namespace {

Refusal system_refusal(std::string_view name) {
  const int error_number = errno;
  return {open_error_text(name, error_number), error_number};
}

Refusal kept_file_refusal(std::string_view name) {
  return {joined_text({name, " is one of the game's own files - not printed over"})};
}

Refusal kept_folder_refusal(std::string_view name) {
  return {joined_text({name, " is in the game's saves folder - not printed there"})};
}

Refusal link_refusal(std::string_view name) {
  return {joined_text({name, " is a symbolic link - not printed to"})};
}

FileIdentity identity_of(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Whether a file is one of those in `folder` under another name, or the one
// a link there leads to, as the folder's scans follow links.
bool is_in_folder(const KeptFiles::Folder& folder, const FileIdentity& identity) {
  const Descriptor descriptor(::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!descriptor.valid()) return false;
  for (const std::string& entry : entry_names(folder.path)) {
    struct stat status {};
    if (::fstatat(descriptor.get(), entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISLNK(status.st_mode) && ::fstatat(descriptor.get(), entry.c_str(), &status, 0) != 0) continue;
    if (S_ISREG(status.st_mode) && identity_of(status) == identity) return true;
  }
  return false;
}

bool has_a_kept_name(const FileIdentity& directory, const std::string& file_name, const KeptFiles& kept) {
  const std::string upper_name = dos_upper_case(file_name);
  return std::ranges::any_of(kept.names, [&](const KeptFiles::NamesIn& names_in) {
    return names_in.directory == directory && std::ranges::find(names_in.names, upper_name) != names_in.names.end();
  });
}

}  // namespace

Outcome<std::unique_ptr<TextFileOutput>> create_text_file(const std::string& path, std::string_view name,
                                                          const KeptFiles& kept, ExistingFile existing) {
  if (path.empty()) return Refusal{"No file name given."};
  const std::string folder_path = directory_of(path);
  // "DIR/" names the directory itself.
  const std::string file_name = path.back() == '/' ? "." : file_name_of(path);
  // The file is opened in this very folder, so that the folder checked is
  // the one it is in, whatever links lead there.
  const Descriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat folder_status {};
  if (folder.get() < 0 || ::fstat(folder.get(), &folder_status) != 0) return system_refusal(name);
  const FileIdentity folder_identity = identity_of(folder_status);
  if (has_a_kept_name(folder_identity, file_name, kept)) return kept_file_refusal(name);
  for (const KeptFiles::Folder& kept_folder : kept.folders) {
    if (kept_folder.identity != folder_identity) continue;
    if (kept_folder.own_name != nullptr && kept_folder.own_name(file_name)) return kept_file_refusal(name);
    return kept_folder_refusal(name);
  }

  // Never through a link, dangling or not: where it leads is not the name
  // that was checked. Without waiting, so that a FIFO nobody reads is
  // refused instead of hanging the editor.
  constexpr int kNoLinkNoWait = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int descriptor = ::openat(folder.get(), file_name.c_str(), kNoLinkNoWait | O_CREAT | O_EXCL, 0666);
  const bool created = descriptor >= 0;
  if (!created && errno == EEXIST) {
    struct stat link_status {};
    if (::fstatat(folder.get(), file_name.c_str(), &link_status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(link_status.st_mode)) {
      return link_refusal(name);
    }
    // Opened without truncating, so that a kept file is recognised before
    // anything of it is lost.
    descriptor = ::openat(folder.get(), file_name.c_str(), kNoLinkNoWait);
  }
  if (descriptor < 0) return errno == ELOOP ? link_refusal(name) : system_refusal(name);
  auto output = std::make_unique<TextFileOutput>(descriptor, std::string(name));
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return system_refusal(name);
  if (std::ranges::find(kept.files, identity_of(status)) != kept.files.end()) return kept_file_refusal(name);
  // Only a file that was there already can be one of the folder's, by a
  // second name or a link there: only then are the folder's entries looked
  // at.
  if (S_ISREG(status.st_mode) && !created &&
      std::ranges::any_of(kept.folders, [&](const KeptFiles::Folder& kept_folder) {
        return is_in_folder(kept_folder, identity_of(status));
      })) {
    return kept_file_refusal(name);
  }
  // Devices such as /dev/null, and FIFOs, hold nothing to lose.
  if (S_ISREG(status.st_mode) && !created) {
    if (existing == ExistingFile::keep) return Refusal{joined_text({name, " exists"}), EEXIST};
    if (::ftruncate(descriptor, 0) != 0) return system_refusal(name);
  }
  if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) return system_refusal(name);
  return output;
}

}  // namespace platform
