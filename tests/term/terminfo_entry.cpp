#include "term/terminfo_entry.h"

#include <fcntl.h>
#include <unistd.h>

// term.h names its terminal structure "term", our namespace, and defines
// every capability's long name as a macro: it stays in this file.
#include <curses.h>
#define term terminfo_entry
#include <term.h>
#undef term

namespace term {

TerminfoEntry::TerminfoEntry(const char* name) : null_fd_(open("/dev/null", O_WRONLY)) {
  int error = 0;
  ok_ = setupterm(name, null_fd_, &error) == OK;
}

TerminfoEntry::~TerminfoEntry() {
  if (ok_) del_curterm(cur_term);
  close(null_fd_);
}

}  // namespace term
