// Apart from key.cpp so that the program, which never prints a key to a
// stream, does not link the stream and locale machinery.
#include <ostream>

#include "term/key.h"

namespace term {

std::ostream& operator<<(std::ostream& out, Key key) {
  out << key_name(key);
  if (key.is_mouse()) out << " at " << key.row() << "," << key.col();
  return out;
}

}  // namespace term
