/*
 * Tracks edits to a field's text and changes that text in place without altering its length, which
 * drawing and storing rely on.
 */
#include "kit/edit_state.h"

namespace kit {

void EditState::load(std::string loaded) {
  text = std::move(loaded);
  changed = false;
  changed_since_entry = false;
  checked = true;
}

// A change also withdraws the passed check, so the text has to be checked anew.
void EditState::mark_changed() {
  changed = true;
  changed_since_entry = true;
  checked = false;
}

namespace {
bool inside(const std::string& text, int pos) { return pos >= 0 && pos < static_cast<int>(text.size()); }
}  // namespace

void type_at(std::string& text, int pos, std::uint8_t ch, bool insert) {
  if (!inside(text, pos)) return;
  if (insert) {
    text.insert(static_cast<std::size_t>(pos), 1, static_cast<char>(ch));
    // The last character falls off: X inserted at 1 turns abcd into aXbc.
    text.pop_back();
  } else {
    text[static_cast<std::size_t>(pos)] = static_cast<char>(ch);
  }
}

void delete_at(std::string& text, int pos) {
  if (!inside(text, pos)) return;
  // The rest moves left and a blank fills the end: deleting at 1 turns abcd into acd and a blank.
  text.erase(static_cast<std::size_t>(pos), 1);
  text.push_back(' ');
}

void blank_from(std::string& text, int pos) {
  if (!inside(text, pos)) return;
  for (auto i = static_cast<std::size_t>(pos); i < text.size(); ++i) text[i] = ' ';
}

}  // namespace kit
