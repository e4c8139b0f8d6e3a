/*
 * Opens libcups at run time and fills a table with the addresses of its functions. The first call
 * of cups_library runs load, which has find look up the symbols one by one, and the result is kept
 * in a static. The table is handed out only when complete, so a caller tests one pointer and may
 * then use any member.
 */
#include "printer/cups_library.h"

#include <dlfcn.h>

#include <cstring>
#include <optional>

namespace printer {
namespace {

// dlsym gives an object pointer; a function pointer of the same size is
// copied out of it, which POSIX allows.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
  // dlsym checks the name alone. The signature comes from the member passed in, so pairing a name
  // with the wrong member would still compile wherever the types agree.
  void* found = dlsym(library, name);
  if (found == nullptr) return false;
  static_assert(sizeof function == sizeof found);
  std::memcpy(&function, &found, sizeof function);
  return true;
}

std::optional<CupsLibrary> load() {
  // Never closed: the library stays for the rest of the run, as a linked one would.
  void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  CupsLibrary cups{};
  // The chain stops at the first symbol that is absent; a partly filled table is then discarded by
  // the test below.
  const bool complete =
      find(library, "httpConnect2", cups.httpConnect2) && find(library, "httpSetTimeout", cups.httpSetTimeout) &&
      find(library, "httpClose", cups.httpClose) && find(library, "cupsServer", cups.cupsServer) &&
      find(library, "ippPort", cups.ippPort) && find(library, "cupsEncryption", cups.cupsEncryption) &&
      find(library, "cupsGetNamedDest", cups.cupsGetNamedDest) &&
      find(library, "cupsFreeDests", cups.cupsFreeDests) && find(library, "cupsGetOption", cups.cupsGetOption) &&
      find(library, "cupsCopyDestInfo", cups.cupsCopyDestInfo) &&
      find(library, "cupsFreeDestInfo", cups.cupsFreeDestInfo) &&
      find(library, "cupsLastError", cups.cupsLastError) &&
      find(library, "cupsLastErrorString", cups.cupsLastErrorString) &&
      find(library, "cupsCreateDestJob", cups.cupsCreateDestJob) &&
      find(library, "cupsStartDestDocument", cups.cupsStartDestDocument) &&
      find(library, "cupsWriteRequestData", cups.cupsWriteRequestData) &&
      find(library, "cupsFinishDestDocument", cups.cupsFinishDestDocument) &&
      find(library, "cupsCancelDestJob", cups.cupsCancelDestJob) &&
      find(library, "cupsCancelJob2", cups.cupsCancelJob2);
  if (!complete) return std::nullopt;
  return cups;
}

}  // namespace

const CupsLibrary* cups_library() {
  // Initialised once, even if threads arrive together. A failed load is remembered as well, so
  // later calls do not try again.
  static const std::optional<CupsLibrary> loaded = load();
  return loaded ? &*loaded : nullptr;
}

}  // namespace printer
