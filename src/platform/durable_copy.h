#pragma once

#include <string>

#include "platform/outcome.h"

namespace platform {

// Copies the regular file `source` whole to `destination` so that a crash
// never leaves half a copy there: the bytes go to a new temporary name in
// the directory of `destination`, are synced, and are renamed into place,
// and the directory is synced after. Done when the copy is in place and on
// disk; otherwise refused with the system's text and number for the error. A failure leaves no temporary
// file behind and, unless only the last sync failed, `destination` as it was.
//
// The temporaries that an earlier copy to `destination` left when it was
// killed are removed first. Holes in `source` stay holes in the copy, so a
// file that is mostly hole takes no time and no room.
Done copy_file_durably(const std::string& source, const std::string& destination);

}  // namespace platform
