#pragma once

#include <string>

#include "platform/file_system_calls.h"
#include "platform/outcome.h"

namespace platform {

// A copy of the regular file `source` for `destination`, made so that a
// crash never leaves half a copy there and a failure costs nothing: the
// bytes go to a new temporary name in the directory of `destination` and
// are synced; only put_in_place() renames them into place. Destroyed
// before that, it removes the temporary.
//
// The temporaries that an earlier copy to `destination` left when it was
// killed are removed first. Holes in `source` stay holes in the copy, so a
// file that is mostly hole takes no time and no room.
class DurableCopy {
 public:
  // Refused with the system's text and number for the error, with nothing
  // left behind.
  static Outcome<DurableCopy> make(const std::string& source, const std::string& destination);

  DurableCopy(DurableCopy&& other) noexcept;
  DurableCopy& operator=(DurableCopy&&) = delete;
  DurableCopy(const DurableCopy&) = delete;
  DurableCopy& operator=(const DurableCopy&) = delete;
  ~DurableCopy();

  // Renames the copy to `destination`, replacing a file of that name, and
  // syncs the directory, through `calls`. The name must then lead to the
  // very file that was written: when something else had taken the
  // temporary's name meanwhile (a link), the copy is refused (error_number
  // replaced_while_made) and nothing is written through it. Refused with the system's
  // text and number otherwise; a failure leaves `destination` as it was,
  // unless only the last sync failed.
  Done put_in_place(const FileSystemCalls& calls = system_file_calls());

 private:
  DurableCopy(int directory, int file, std::string temporary, std::string destination)
      : directory_(directory), file_(file), temporary_(std::move(temporary)), destination_(std::move(destination)) {}
  int directory_;
  int file_;
  // Names in the directory; temporary_ is empty once renamed.
  std::string temporary_;
  std::string destination_;
};

inline constexpr int replaced_while_made = -6;

// Whether `copy` is a regular file of its own name (not a link) that holds
// exactly the bytes of the regular file `source`.
bool same_bytes(const std::string& source, const std::string& copy);

}  // namespace platform
