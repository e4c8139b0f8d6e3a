/*
 * Keeps key bindings as a flat list of key and command pairs that is searched from the front, and
 * builds the kit's starting sets. Binding a key drops its old pair first, so a key has at most one
 * command while a command may have several keys.
 */
#include "kit/form_keys.h"

#include <algorithm>

namespace kit {

void KeySet::bind(term::Key key, FieldCommand command) {
  // Without this, command() would go on finding the older pair first. It also moves a rebound key
  // to the end of the order keys_for() gives.
  unbind(key);
  bindings_.emplace_back(key, command);
}

void KeySet::unbind(term::Key key) {
  std::erase_if(bindings_, [&](const auto& binding) { return binding.first == key; });
}

std::optional<FieldCommand> KeySet::command(term::Key key) const {
  for (const auto& [bound, command] : bindings_) {
    if (bound == key) return command;
  }
  return std::nullopt;
}

std::vector<term::Key> KeySet::keys_for(FieldCommand command) const {
  std::vector<term::Key> keys;
  for (const auto& [key, bound] : bindings_) {
    if (bound == command) keys.push_back(key);
  }
  return keys;
}

KeySet original_field_keys() {
  namespace k = term::keys;
  using C = FieldCommand;
  KeySet keys;
  keys.bind(k::f10, C::choice_list);
  keys.bind(k::end, C::accept);
  keys.bind(k::escape, C::abandon);
  keys.bind(k::enter, C::next_field);
  keys.bind(k::tab, C::next_field);
  keys.bind(k::f8, C::next_field);
  keys.bind(k::shift_tab, C::previous_field);
  keys.bind(k::f7, C::previous_field);
  keys.bind(k::up, C::up);
  keys.bind(k::down, C::down);
  keys.bind(k::pg_up, C::page_up);
  keys.bind(k::pg_dn, C::page_down);
  keys.bind(k::left, C::left);
  keys.bind(k::right, C::right);
  keys.bind(k::home, C::home);
  keys.bind(k::ctrl_home, C::first_field);
  keys.bind(k::ctrl_end, C::last_field);
  keys.bind(k::ins, C::toggle_insert);
  keys.bind(k::del, C::delete_char);
  keys.bind(k::backspace, C::backspace);
  keys.bind(k::ctrl_y, C::blank_to_end);
  keys.bind(k::f6, C::blank_field);
  keys.bind(k::shift_f3, C::restore);
  // There are no linked forms to go to.
  keys.bind(k::shift_f7, C::beep);
  keys.bind(k::shift_f8, C::beep);
  return keys;
}

// The sets are separate values, so rebinding a key in one leaves the other as it was.
KeySet original_grid_keys() { return original_field_keys(); }

}  // namespace kit
