#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "term/key.h"

namespace kit {

// What a key does in a form field or a grid cell.
enum class FieldCommand {
  accept,
  abandon,
  next_field,
  previous_field,
  up,
  down,
  page_up,
  page_down,
  left,
  right,
  home,
  end,
  first_field,
  last_field,
  toggle_insert,
  delete_char,
  backspace,
  blank_to_end,
  blank_field,
  restore,
  choice_list,
  beep,
};

// Key bindings of one kind of field. Keys that are not bound are typed when
// they are characters and refused otherwise.
class KeySet {
 public:
  // Replaces what the key did before.
  void bind(term::Key key, FieldCommand command);
  void unbind(term::Key key);
  std::optional<FieldCommand> command(term::Key key) const;
  // The keys bound to `command`, in the order they were bound.
  std::vector<term::Key> keys_for(FieldCommand command) const;

 private:
  std::vector<std::pair<term::Key, FieldCommand>> bindings_;
};

// The kit's own bindings: F10 opens the choice list, End accepts the form
// and F2 does nothing; the program rebinds these three at start-up.
KeySet original_field_keys();
KeySet original_grid_keys();

}  // namespace kit
