#include "term/terminfo_output.h"

#include <curses.h>
// term.h names its terminal structure "term", which clashes with our
// namespace, and defines every capability's long name as a macro; only
// tputs is wanted from it.
#define term terminfo_entry
#include <term.h>
#undef term

namespace term {
namespace {

// tputs hands every byte to a plain function with no room for a pointer to
// where it should go, so the string being filled is noted here for the
// length of one call.
thread_local std::string* tputs_target = nullptr;

extern "C" int append_to_target(int byte) {
  tputs_target->push_back(static_cast<char>(byte));
  return byte;
}

}  // namespace

const char* string_capability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

std::string tputs_bytes(const char* value) {
  std::string bytes;
  if (value == nullptr) return bytes;
  tputs_target = &bytes;
  tputs(value, 1, append_to_target);
  tputs_target = nullptr;
  return bytes;
}

std::string tparm_bytes(const char* format, int first, int second) {
  if (format == nullptr) return {};
  return tputs_bytes(tiparm(format, first, second));
}

}  // namespace term
