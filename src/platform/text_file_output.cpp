#include "platform/text_file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/directory.h"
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
  return {std::string(name) + " is one of the game's own files - not printed over"};
}

bool has_a_kept_name(const std::string& path, const KeptFiles& kept) {
  const std::optional<FileIdentity> directory_identity = file_identity(directory_of(path));
  if (!directory_identity) return false;
  const std::string upper_name = dos_upper_case(file_name_of(path));
  return std::ranges::any_of(kept.names, [&](const KeptFiles::NamesIn& names_in) {
    return names_in.directory == *directory_identity &&
           std::ranges::find(names_in.names, upper_name) != names_in.names.end();
  });
}

}  // namespace

Outcome<std::unique_ptr<TextFileOutput>> create_text_file(const std::string& path, std::string_view name,
                                                          const KeptFiles& kept) {
  if (has_a_kept_name(path, kept)) return kept_file_refusal(name);
  // Opened without truncating, so that a kept file is recognised before
  // anything of it is lost, and without waiting, so that a FIFO nobody
  // reads is refused instead of hanging the editor.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return system_refusal(name);
  auto output = std::make_unique<TextFileOutput>(descriptor, std::string(name));
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return system_refusal(name);
  if (std::ranges::find(kept.files, FileIdentity{status.st_dev, status.st_ino}) != kept.files.end()) {
    return kept_file_refusal(name);
  }
  // Devices such as /dev/null have nothing to truncate.
  if (S_ISREG(status.st_mode) && ::ftruncate(descriptor, 0) != 0) return system_refusal(name);
  if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) return system_refusal(name);
  return output;
}

}  // namespace platform
