#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/form_keys.h"
#include "term/key.h"

namespace kit {

class Kit;

// F1, in every form, menu and choice list, shows the keys that work there.
inline constexpr term::Key help_key = term::keys::f(1);

// One row of the help: the keys, and what they do.
struct KeyHelpRow {
  std::string keys;
  std::string action;
  friend bool operator==(const KeyHelpRow&, const KeyHelpRow&) = default;
};

// What a form can do besides moving and editing: page (in a grid) and open
// a list (where a field has one). The keys of what it cannot do only beep
// there, so the help leaves them out.
struct FormAbilities {
  bool pages;
  bool lists;
};

// The keys bound in a field's or a grid's key set, in a fixed order of what
// they do; what has no key, or what the form cannot do, is left out. F10
// is named with Alt+0, which the terminal reads as F10.
std::vector<KeyHelpRow> field_key_help(const KeySet& keys, FormAbilities abilities);
// What surprises people in a form, for the foot of its help: a field typed
// full moves on by itself (where the form's options say so), and typing
// over a value keeps what lies beyond the cursor, so that a shorter value
// needs the old one blanked first (with the keys that blank, when bound).
std::vector<std::string> field_key_notes(const KeySet& keys, unsigned options);
// Alt with a digit does what the function key does, for terminals that keep
// F10 or F1 for themselves: the note of the help of menus and lists.
inline constexpr std::string_view alt_digits_note = "Alt+0 does what F10 does, Alt+1 to Alt+9 what F1 to F9 do.";

// A menu's keys; Escape only where it closes the menu.
std::vector<KeyHelpRow> menu_key_help(bool escape_closes);
std::vector<KeyHelpRow> choice_list_key_help();
// The keys of a list window (list_window.h), with what Enter and Escape do
// in it.
std::vector<KeyHelpRow> list_window_key_help(std::string_view enter_does, std::string_view escape_does);

// A box in the middle of the screen listing the rows, and the notes below
// them, until Escape is pressed; every other key is dropped. Afterwards the
// screen and the cursor are as they were. A note is one line of at most 76
// characters.
void show_key_help(Kit& kit, const std::vector<KeyHelpRow>& rows, const std::vector<std::string>& notes = {});

}  // namespace kit
