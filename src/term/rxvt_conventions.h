#pragma once

namespace term {

// Whether the current terminfo entry describes a terminal of the rxvt family
// (rxvt, rxvt-unicode): their entries give F13, which is rxvt's Shift-F3, as
// ESC [ 25 ~. Those terminals number the shifted function keys from F11 and
// draw the cursor in their own colours whatever the cell's.
bool follows_rxvt_conventions();

}  // namespace term
