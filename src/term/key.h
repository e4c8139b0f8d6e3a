#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace term {

// A key as the program sees it: codes 1 to 255 are code page 437 characters
// (Enter 13, Tab 9, Backspace 8, Ctrl-Y 25 and Escape 27 among them, as on
// the PC); function and cursor keys have codes of their own above 255. The
// mouse comes as keys too: a click or a turn of the wheel, with the cell of
// the 25 x 80 screen it happened on.
class Key {
 public:
  constexpr Key() = default;
  constexpr explicit Key(int code) : code_(code) {}

  static constexpr Key character(std::uint8_t code) { return Key(code); }
  // kind is keys::click, keys::wheel_up or keys::wheel_down.
  static constexpr Key mouse(Key kind, int row, int col) { return Key(kind.code_, row, col); }

  constexpr int code() const { return code_; }
  constexpr bool is_character() const { return code_ >= 1 && code_ <= 255; }
  constexpr std::uint8_t character() const { return is_character() ? static_cast<std::uint8_t>(code_) : 0; }

  constexpr bool is_mouse() const { return code_ >= kFirstMouseCode && code_ <= kLastMouseCode; }
  // Of a mouse key, at any cell.
  constexpr bool is(Key kind) const { return code_ == kind.code_; }
  // The cell of a mouse key; 0 for other keys.
  constexpr int row() const { return row_; }
  constexpr int col() const { return col_; }

  friend constexpr bool operator==(Key, Key) = default;

 private:
  static constexpr int kFirstMouseCode = 0x1E0;
  static constexpr int kLastMouseCode = 0x1E2;
  constexpr Key(int code, int row, int col) : code_(code), row_(row), col_(col) {}

  int code_ = 0;
  int row_ = 0;
  int col_ = 0;
};

// As a user reads it on the keyboard: F10, Shift-F3, Enter, 'a'.
std::string key_name(Key key);
std::ostream& operator<<(std::ostream& out, Key key);

namespace keys {

inline constexpr Key backspace{8};
inline constexpr Key tab{9};
inline constexpr Key enter{13};
inline constexpr Key ctrl_y{25};
inline constexpr Key escape{27};

inline constexpr Key shift_tab{0x100};
inline constexpr Key ins{0x101};
inline constexpr Key del{0x102};
inline constexpr Key home{0x103};
inline constexpr Key end{0x104};
inline constexpr Key ctrl_home{0x105};
inline constexpr Key ctrl_end{0x106};
inline constexpr Key pg_up{0x107};
inline constexpr Key pg_dn{0x108};
inline constexpr Key up{0x109};
inline constexpr Key down{0x10A};
inline constexpr Key left{0x10B};
inline constexpr Key right{0x10C};

// F1..F10 and Shift-F1..Shift-F10.
constexpr Key f(int n) { return Key(0x110 + n); }
constexpr Key shift_f(int n) { return Key(0x120 + n); }

inline constexpr Key f2 = f(2);
inline constexpr Key f6 = f(6);
inline constexpr Key f7 = f(7);
inline constexpr Key f8 = f(8);
inline constexpr Key f10 = f(10);
inline constexpr Key shift_f3 = shift_f(3);
inline constexpr Key shift_f7 = shift_f(7);
inline constexpr Key shift_f8 = shift_f(8);

// The left button pressed, and the wheel turned away from or towards the
// user; Key::mouse gives them their cell.
inline constexpr Key click{0x1E0};
inline constexpr Key wheel_up{0x1E1};
inline constexpr Key wheel_down{0x1E2};

// A key the terminal read but the program has no use for, such as a typed
// character without a code page 437 form: every picture refuses it.
inline constexpr Key unknown{0x1FF};

// Not typed: files in the watched folder changed (see
// Terminal::set_folder_watch). The kit hands it to the program, never to a
// form or menu.
inline constexpr Key files_changed{0x1FE};

}  // namespace keys
}  // namespace term
