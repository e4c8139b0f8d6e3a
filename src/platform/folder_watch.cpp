#include "platform/folder_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// A game writes in place (modify, close), writes a new file and renames it
// over the old (moved to), or removes it; the folder itself may go.
constexpr std::uint32_t kChanges = IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

std::optional<FolderWatch> FolderWatch::open(const std::string& folder) {
  Descriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (!watch.valid()) return std::nullopt;
  if (inotify_add_watch(watch.get(), folder.c_str(), kChanges) < 0) return std::nullopt;
  return FolderWatch(watch.release());
}

bool FolderWatch::take_changes() {
  // Room for many events at once; what they say is not needed, only that
  // they came: the program looks at its files afresh.
  alignas(inotify_event) char events[4096];
  bool any = false;
  for (;;) {
    const ssize_t got = ::read(descriptor_.get(), events, sizeof events);
    if (got > 0) {
      any = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return any;
  }
}

}  // namespace platform
