#pragma once

namespace term {

// Whether `descriptor` will give no key ever again: its end was reached,
// the terminal hung up, or reading it fails. Asked after curses came back
// without a key, which it does at once, again and again, in all of these
// cases: readable, yet nothing waiting to be read, is the end. A key that
// arrived meanwhile is waiting and keeps the input alive.
bool input_has_ended(int descriptor);

}  // namespace term
