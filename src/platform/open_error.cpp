/*
 * Composes the message for a file that would not open. The reason is settled first and the name
 * gets what is left of the width, losing whole directories only. Neither the reason nor a bare
 * file name is cut, so a text can still be wider.
 */
#include "platform/open_error.h"

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr std::string_view kDropped = ".../";

std::string_view error_reason(int error_number) {
  if (error_number == not_a_regular_file) return "Not a regular file";
  return std::strerror(error_number);
}

}  // namespace

std::string open_error_text(std::string_view name, int error_number) {
  const std::string_view reason = error_reason(error_number);
  std::string text;
  if (!name.empty()) {
    // The 2 is for ": ". A reason of 25 characters leaves 76 - 27 = 49 for the name.
    const std::size_t separator_and_reason = 2 + reason.size();
    const std::size_t room = open_error_width > separator_and_reason ? open_error_width - separator_and_reason : 0;
    text.append(shortened_path(name, room));
    text.append(": ");
  }
  text.append(reason);
  text.push_back('\n');
  return text;
}

std::string open_error_text(std::string_view name) { return open_error_text(name, errno); }

std::string shortened_path(std::string_view path, std::size_t room) {
  if (path.size() <= room) return std::string(path);
  const std::size_t last = path.rfind('/');
  if (last == std::string_view::npos || last == 0) return std::string(path);
  // `keep` is the separator in front of the part that stays.
  std::size_t keep = path.rfind('/', last - 1);
  // With nothing in front of the holding directory, dropping would only lengthen it.
  if (keep == std::string_view::npos || keep == 0) return std::string(path);
  // Takes in one more directory per turn while it fits. "/a/bb/cc/d.txt" with room 13 stops at
  // ".../cc/d.txt", as adding bb would need 15.
  while (true) {
    const std::size_t wider = path.rfind('/', keep - 1);
    if (wider == std::string_view::npos || wider == 0 || kDropped.size() + path.size() - wider - 1 > room) break;
    keep = wider;
  }
  if (kDropped.size() + path.size() - keep - 1 >= path.size()) return std::string(path);
  std::string shortened(kDropped);
  shortened.append(path.substr(keep + 1));
  return shortened;
}

}  // namespace platform
