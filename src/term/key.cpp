/*
 * Turns a key into text for a user by trying in turn the mouse keys, the table of names, the
 * function keys, the characters and at last the bare code. The order matters: Enter is 13 and so
 * also a character, and must find its name before the character step puts it in quotes.
 */
#include "term/key.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace term {
namespace {

struct KeyName {
  Key key;
  std::string_view name;
};

constexpr std::array<KeyName, 19> named_keys = {{
    {keys::backspace, "Backspace"}, {keys::tab, "Tab"},           {keys::enter, "Enter"},
    {keys::ctrl_y, "Ctrl-Y"},       {keys::escape, "Escape"},     {keys::shift_tab, "Shift-Tab"},
    {keys::ins, "Ins"},             {keys::del, "Del"},           {keys::home, "Home"},
    {keys::end, "End"},             {keys::ctrl_home, "Ctrl-Home"}, {keys::ctrl_end, "Ctrl-End"},
    {keys::pg_up, "PgUp"},          {keys::pg_dn, "PgDn"},        {keys::up, "Up"},
    {keys::down, "Down"},           {keys::left, "Left"},         {keys::right, "Right"},
    {keys::unknown, "an unknown key"},
}};

// Built by appending: GCC 12 at -O3 takes `"F" + std::to_string(n)` for an
// overlapping copy (a false -Wrestrict).
std::string joined(std::string_view head, std::string_view tail) {
  std::string text(head);
  text += tail;
  return text;
}

}  // namespace

std::string key_name(Key key) {
  // is() compares the code alone. With == the cell would count too, and a click at row 5 would not
  // match keys::click.
  if (key.is(keys::click)) return "Click";
  if (key.is(keys::wheel_up)) return "Wheel up";
  if (key.is(keys::wheel_down)) return "Wheel down";
  for (const KeyName& named : named_keys) {
    if (named.key == key) return std::string(named.name);
  }
  for (int n = 1; n <= 10; ++n) {
    if (key == keys::f(n)) return joined("F", std::to_string(n));
    if (key == keys::shift_f(n)) return joined("Shift-F", std::to_string(n));
  }
  if (key.is_character()) {
    return joined("'", platform::cp437_to_utf8(std::string(1, static_cast<char>(key.character())))) + '\'';
  }
  // Code 0, for one, is no character and ends here as "key 0".
  return joined("key ", std::to_string(key.code()));
}

}  // namespace term
