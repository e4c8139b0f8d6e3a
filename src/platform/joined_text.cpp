/*
 * Adds up the sizes of the parts first and reserves that much, so that appending them need not
 * reallocate.
 */
#include "platform/joined_text.h"

namespace platform {

std::string joined_text(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text.append(part);
  return text;
}

}  // namespace platform
