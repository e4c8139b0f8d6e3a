/*
 * Tells an ended input from a quiet one, without waiting and without taking anything from it.
 */
#include "term/input_end.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace term {

bool input_has_ended(int descriptor) {
  pollfd input{descriptor, POLLIN, 0};
  const int ready = ::poll(&input, 1, 0);
  // An interrupted poll says nothing about the input.
  if (ready < 0) return errno != EINTR && errno != EAGAIN;
  if (ready == 0) return false;
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  int waiting = 0;
  return ::ioctl(descriptor, FIONREAD, &waiting) != 0 || waiting == 0;
}

}  // namespace term
