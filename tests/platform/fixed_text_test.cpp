/*
 * Checks the fixed-width text helpers byte by byte, so that padding, cutting and NUL filling show
 * exactly. Each case holds a name, a function that runs a helper and the bytes it should give, and
 * one parameterized test runs them all. Helpers that change a field in place work on an eight-byte
 * buffer that is read back whole, so bytes beyond the text are compared too. Literals with a NUL
 * inside carry the s suffix, since a plain literal would end at its first NUL.
 */
#include "platform/fixed_text.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "support/case_names.h"

namespace {

using namespace std::string_literals;

// A field of eight bytes given as a string (NULs written \0), changed by an
// operation, read back whole.
std::string in_field(const std::string& bytes, const std::function<void(std::span<char>)>& change) {
  // Zero filled, so a string shorter than eight bytes leaves NULs behind it: the seven bytes of
  // "AB  \0XX" read back with an eighth, a NUL, at the end.
  std::array<char, 8> field{};
  // No bound is checked here: a string of more than eight bytes would run past the array.
  std::copy(bytes.begin(), bytes.end(), field.begin());
  change(field);
  return std::string(field.begin(), field.end());
}

struct FixedTextCase {
  const char* name;
  // Kept as a function so that the helper runs inside the test body and not while the suite is
  // being registered.
  std::function<std::string()> result;
  std::string expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
  // otherwise dump the object's bytes.
  friend void PrintTo(const FixedTextCase& c, std::ostream* out) { *out << c.name; }
};

class FixedText : public testing::TestWithParam<FixedTextCase> {};

TEST_P(FixedText, GivesItsBytes) { EXPECT_EQ(GetParam().result(), GetParam().expected); }

std::string field_text(const std::string& bytes) {
  return std::string(platform::text_up_to_nul(std::span(bytes.data(), bytes.size())));
}

// The width given to a padding helper bounds the text, and the rest of the field becomes NUL: "AB"
// put at width 5 gives two letters, three blanks and three NULs. put_nul_ended keeps the last byte
// for its NUL, so ten letters are cut to seven.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedText,
    testing::Values(
        FixedTextCase{"UpToNul", [] { return field_text("AB\0CD"s); }, "AB"},
        FixedTextCase{"UpToNulWithoutNul", [] { return field_text("ABCD"); }, "ABCD"},
        FixedTextCase{"UpToNulEmpty", [] { return field_text("\0AB"s); }, ""},
        FixedTextCase{"BlankPadded", [] { return platform::blank_padded("Salve", 8); }, "Salve   "},
        FixedTextCase{"BlankPaddedCuts", [] { return platform::blank_padded("Resin of the Wall", 5); }, "Resin"},
        FixedTextCase{"BlankPaddedEmpty", [] { return platform::blank_padded("", 3); }, "   "},
        FixedTextCase{"NulPadded", [] { return platform::nul_padded("AB", 4); }, "AB\0\0"s},
        FixedTextCase{"NulPaddedCuts", [] { return platform::nul_padded("ABCDEF", 4); }, "ABCD"},
        FixedTextCase{"CutTo", [] { return std::string(platform::cut_to("GHSAVE01.SAV", 6)); }, "GHSAVE"},
        FixedTextCase{"CutToShorter", [] { return std::string(platform::cut_to("AB", 6)); }, "AB"},
        FixedTextCase{"WithoutTrailingBlanks", [] { return std::string(platform::without_trailing_blanks("A B  ")); },
                      "A B"},
        FixedTextCase{"WithoutTrailingBlanksAllBlank",
                      [] { return std::string(platform::without_trailing_blanks("   ")); }, ""},
        FixedTextCase{"TabIsNotABlank", [] { return std::string(platform::without_trailing_blanks("END \t ")); },
                      "END \t"},
        FixedTextCase{"TrimString",
                      [] {
                        std::string text = "HELLO   ";
                        // A string can shrink, here from eight characters to five; a fixed field
                        // cannot, so the cases below expect NULs where the blanks were.
                        platform::trim_trailing_blanks(text);
                        return text;
                      },
                      "HELLO"},
        FixedTextCase{"TrimFieldBlanksBecomeNul",
                      [] { return in_field("AB  \0XX"s, [](auto f) { platform::trim_trailing_blanks(f); }); },
                      "AB\0\0\0XX\0"s},
        FixedTextCase{"TrimFieldWithoutNulLeftAlone",
                      [] { return in_field("ABCDEF  ", [](auto f) { platform::trim_trailing_blanks(f); }); },
                      "ABCDEF  "},
        FixedTextCase{"PutBlankPadded",
                      [] { return in_field("XXXXXXXX", [](auto f) { platform::put_blank_padded(f, "AB", 5); }); },
                      "AB   \0\0\0"s},
        FixedTextCase{"PutBlankPaddedCuts",
                      [] { return in_field("", [](auto f) { platform::put_blank_padded(f, "ABCDEFGHIJ", 7); }); },
                      "ABCDEFG\0"s},
        FixedTextCase{"BlankPadOwnText",
                      [] { return in_field("AB\0XXXXX"s, [](auto f) { platform::blank_pad(f, 4); }); },
                      "AB  \0\0\0\0"s},
        FixedTextCase{"BlankPadCutsOwnText",
                      [] { return in_field("ABCDEFGH", [](auto f) { platform::blank_pad(f, 3); }); }, "ABC\0\0\0\0\0"s},
        FixedTextCase{"PutNulEnded",
                      [] { return in_field("XXXXXXXX", [](auto f) { platform::put_nul_ended(f, "ABC"); }); },
                      "ABC\0\0\0\0\0"s},
        FixedTextCase{"PutNulEndedCutsForItsNul",
                      [] { return in_field("", [](auto f) { platform::put_nul_ended(f, "ABCDEFGHIJ"); }); },
                      "ABCDEFG\0"s}),
    test_support::NamedAfter<&FixedTextCase::name>{});

}  // namespace
