#pragma once

#include <cstdint>
#include <string>

namespace kit {

// What the user has made of one field (or one grid cell) since it was
// loaded from its variable.
struct EditState {
  std::string text;
  // Since the text was last loaded or stored.
  bool changed = false;
  // Since the cursor last entered the field.
  bool changed_since_entry = false;
  // Passed its checks since its last change.
  bool checked = true;

  void load(std::string loaded);
  void mark_changed();
};

// Editing a fixed-width text in place; positions outside the text change nothing.
void type_at(std::string& text, int pos, std::uint8_t ch, bool insert);
void delete_at(std::string& text, int pos);
void blank_from(std::string& text, int pos);

}  // namespace kit
