#include "platform/open_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string open_error_text(std::string_view name, int error_number) {
  std::string text;
  if (!name.empty()) {
    text.append(name);
    text.append(": ");
  }
  text.append(std::strerror(error_number));
  text.push_back('\n');
  return text;
}

std::string open_error_text(std::string_view name) { return open_error_text(name, errno); }

}  // namespace platform
