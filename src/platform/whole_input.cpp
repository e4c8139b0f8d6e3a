/*
 * Reads a named file, or standard input for "-", to its end in blocks of 64 KiB, and gives up as
 * soon as the text is longer than the limit.
 */
#include "platform/whole_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/joined_text.h"

namespace platform {

Outcome<std::string> read_whole_input(const std::string& path, std::string_view name, std::size_t limit,
                                      std::string_view too_large) {
  // Owns only a file opened here: for "-" it is null and closes nothing, so standard input stays
  // open.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(path == "-" ? nullptr : std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
  std::FILE* stream = path == "-" ? stdin : opened.get();
  const auto refused = [name] {
    // Taken first, since building the message may change errno.
    const int error = errno;
    return Refusal{joined_text({name, ": ", std::strerror(error), "\n"}), error};
  };
  if (stream == nullptr) return refused();
  std::string text;
  char block[65536];
  while (const std::size_t got = std::fread(block, 1, sizeof block, stream)) {
    text.append(block, got);
    if (text.size() > limit) return Refusal{joined_text({name, ": ", too_large, "\n"}), EFBIG};
  }
  // A read of zero bytes ends the loop at the end of the input and on an error alike; only this
  // tells them apart.
  if (std::ferror(stream)) return refused();
  return text;
}

}  // namespace platform
