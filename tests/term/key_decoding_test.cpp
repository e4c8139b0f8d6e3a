/*
 * Checks that what curses reports for one key press becomes the program's own key. Each check
 * passes a read result (OK for a character, KEY_CODE_YES for a function key code, ERR for nothing
 * read) with its value to decode_key, and the tables pair these with the key expected. The result
 * decides how the value is read, so the same number can mean different keys under OK and
 * KEY_CODE_YES. Codes that differ between terminals come in through KeyCodes, and a separate check
 * covers digits that follow an escape.
 */
#include "term/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <ostream>

#include "support/case_names.h"

namespace term {
namespace {

// Only the two Ctrl codes are set. first_shift_f keeps its default, under which the tables below
// expect F13 to be Shift-F1.
constexpr KeyCodes kCodes{.ctrl_home = 543, .ctrl_end = 538};

// `what` also feeds the name generator of both tables, and gtest needs names that are unique
// within one instantiation.
struct DecodeCase {
  const char* what;
  int result;
  wint_t ch;
  Key expected;
  // gtest finds this by argument-dependent lookup and prints it for a failing case, in place of
  // the raw bytes of the struct.
  friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.what << " gives " << c.expected; }
};

// The tables run as Characters/DecodeKey and Keypad/DecodeKey, so the plain tests of the suite
// DecodeKey below do not clash with them.
class DecodeKey : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeKey, GivesTheProgramsKey) {
  EXPECT_EQ(decode_key(GetParam().result, GetParam().ch, kCodes), GetParam().expected);
}

// Characters arrive as Unicode and leave as code page 437: U+00E9 becomes 0x82. The number itself
// is not passed through, so 0x85 is unknown although the code page has a character there. Key 0x7F
// comes from the house, U+2302, because character 127 is already backspace.
INSTANTIATE_TEST_SUITE_P(
    Characters, DecodeKey,
    testing::Values(DecodeCase{"return", OK, L'\r', keys::enter}, DecodeCase{"line_feed", OK, L'\n', keys::enter},
                    DecodeCase{"tab", OK, L'\t', keys::tab}, DecodeCase{"delete_char", OK, 127, keys::backspace},
                    DecodeCase{"ctrl_h", OK, 8, keys::backspace}, DecodeCase{"ctrl_y", OK, 25, keys::ctrl_y},
                    DecodeCase{"escape", OK, 27, keys::escape}, DecodeCase{"ctrl_c", OK, 3, keys::unknown},
                    DecodeCase{"ctrl_a", OK, 1, keys::unknown}, DecodeCase{"blank", OK, L' ', Key(0x20)},
                    DecodeCase{"letter", OK, L'a', Key('a')}, DecodeCase{"tilde", OK, L'~', Key('~')},
                    DecodeCase{"e_acute", OK, 0xE9, Key(0x82)}, DecodeCase{"sharp_s", OK, 0xDF, Key(0xE1)},
                    DecodeCase{"n_tilde", OK, 0xF1, Key(0xA4)}, DecodeCase{"omega", OK, 0x3A9, Key(0xEA)},
                    DecodeCase{"light_shade", OK, 0x2591, Key(0xB0)}, DecodeCase{"house", OK, 0x2302, Key(0x7F)},
                    DecodeCase{"no_break_space", OK, 0xA0, Key(0xFF)},
                    // The smiley is code page 437 character 1, below the printable range.
                    DecodeCase{"smiley", OK, 0x263A, keys::unknown}, DecodeCase{"euro", OK, 0x20AC, keys::unknown},
                    DecodeCase{"c1_control", OK, 0x85, keys::unknown}, DecodeCase{"cjk", OK, 0x4E2D, keys::unknown}),
    test_support::NamedAfter<&DecodeCase::what>{});

// Shifted function keys count from F13: F15 is Shift-F(15 - 13 + 1), that is Shift-F3, and F22 is
// Shift-F10. F11, F12 and F23 lie just outside the two ranges and stay unknown. Code 544, next to
// the Ctrl-Home code 543, shows that only exact matches count.
INSTANTIATE_TEST_SUITE_P(
    Keypad, DecodeKey,
    testing::Values(
        DecodeCase{"enter", KEY_CODE_YES, KEY_ENTER, keys::enter},
        DecodeCase{"backspace", KEY_CODE_YES, KEY_BACKSPACE, keys::backspace},
        DecodeCase{"back_tab", KEY_CODE_YES, KEY_BTAB, keys::shift_tab},
        DecodeCase{"insert", KEY_CODE_YES, KEY_IC, keys::ins}, DecodeCase{"delete", KEY_CODE_YES, KEY_DC, keys::del},
        DecodeCase{"home", KEY_CODE_YES, KEY_HOME, keys::home}, DecodeCase{"find", KEY_CODE_YES, KEY_FIND, keys::home},
        DecodeCase{"end", KEY_CODE_YES, KEY_END, keys::end}, DecodeCase{"select", KEY_CODE_YES, KEY_SELECT, keys::end},
        DecodeCase{"page_up", KEY_CODE_YES, KEY_PPAGE, keys::pg_up},
        DecodeCase{"page_down", KEY_CODE_YES, KEY_NPAGE, keys::pg_dn}, DecodeCase{"up", KEY_CODE_YES, KEY_UP, keys::up},
        DecodeCase{"down", KEY_CODE_YES, KEY_DOWN, keys::down}, DecodeCase{"left", KEY_CODE_YES, KEY_LEFT, keys::left},
        DecodeCase{"right", KEY_CODE_YES, KEY_RIGHT, keys::right}, DecodeCase{"f1", KEY_CODE_YES, KEY_F(1), keys::f(1)},
        DecodeCase{"f10", KEY_CODE_YES, KEY_F(10), keys::f10},
        DecodeCase{"f11", KEY_CODE_YES, KEY_F(11), keys::unknown},
        DecodeCase{"f12", KEY_CODE_YES, KEY_F(12), keys::unknown},
        DecodeCase{"shift_f1", KEY_CODE_YES, KEY_F(13), keys::shift_f(1)},
        DecodeCase{"shift_f3", KEY_CODE_YES, KEY_F(15), keys::shift_f3},
        DecodeCase{"shift_f10", KEY_CODE_YES, KEY_F(22), keys::shift_f(10)},
        DecodeCase{"shift_f11", KEY_CODE_YES, KEY_F(23), keys::unknown},
        DecodeCase{"ctrl_home", KEY_CODE_YES, 543, keys::ctrl_home},
        DecodeCase{"ctrl_end", KEY_CODE_YES, 538, keys::ctrl_end},
        DecodeCase{"other_extended", KEY_CODE_YES, 544, keys::unknown},
        DecodeCase{"mouse", KEY_CODE_YES, KEY_MOUSE, keys::unknown}, DecodeCase{"error", ERR, 0, keys::unknown}),
    test_support::NamedAfter<&DecodeCase::what>{});

TEST(DecodeKey, WithoutCtrlHomeAndEndCodesNothingBecomesThem) {
  const KeyCodes none;
  // Code 0 must not match a Ctrl code that was left unset.
  EXPECT_EQ(decode_key(KEY_CODE_YES, 0, none), keys::unknown);
  EXPECT_EQ(decode_key(KEY_CODE_YES, KEY_HOME, none), keys::home);
}

// rxvt numbers the shifted function keys from F11: its F11 and F12 are
// Shift-F1 and Shift-F2, and its F13 is Shift-F3, not xterm's.
TEST(DecodeKey, ShiftedFunctionKeysByTheTerminalsOwnNumbering) {
  // With 11 as the first shifted key, F20 is Shift-F(20 - 11 + 1), that is Shift-F10, and F21 is
  // past the end.
  const KeyCodes rxvt{.first_shift_f = 11};
  const struct {
    int code;
    Key xterm;
    Key rxvt;
  } cases[] = {
      {KEY_F(10), keys::f10, keys::f10},
      {KEY_F(11), keys::unknown, keys::shift_f(1)},
      {KEY_F(12), keys::unknown, keys::shift_f(2)},
      {KEY_F(13), keys::shift_f(1), keys::shift_f3},
      {KEY_F(20), keys::shift_f8, keys::shift_f(10)},
      {KEY_F(21), keys::shift_f(9), keys::unknown},
  };
  for (const auto& c : cases) {
    // Subtracting KEY_F(0) turns the curses code back into the key's number for the failure
    // message.
    EXPECT_EQ(decode_key(KEY_CODE_YES, static_cast<wint_t>(c.code), kCodes), c.xterm) << "F" << c.code - KEY_F(0);
    EXPECT_EQ(decode_key(KEY_CODE_YES, static_cast<wint_t>(c.code), rxvt), c.rxvt) << "F" << c.code - KEY_F(0);
  }
}

TEST(AltDigitKey, DigitsAfterAnEscapeAreTheFunctionKeys) {
  // Zero stands for ten, as there is no digit for F10.
  EXPECT_EQ(alt_digit_key(OK, L'0'), keys::f10);
  EXPECT_EQ(alt_digit_key(OK, L'1'), keys::f(1));
  EXPECT_EQ(alt_digit_key(OK, L'9'), keys::f(9));
  // Anything else is a key of its own.
  for (const wint_t ch : {wint_t{L'a'}, wint_t{L'/'}, wint_t{L':'}, wint_t{27}}) {
    // The slash and the colon are the characters just before 0 and just after 9, so they catch a
    // range that is one too wide.
    EXPECT_EQ(alt_digit_key(OK, ch), std::nullopt) << static_cast<int>(ch);
  }
  EXPECT_EQ(alt_digit_key(KEY_CODE_YES, KEY_F(1)), std::nullopt);
  // The value 49 is the digit 1 only when the result is OK; as a key code it is no digit.
  EXPECT_EQ(alt_digit_key(KEY_CODE_YES, static_cast<wint_t>('1')), std::nullopt);
  EXPECT_EQ(alt_digit_key(ERR, L'1'), std::nullopt);
}

}  // namespace
}  // namespace term
