#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Texts stay code page 437 bytes inside the program and in the game's files;
// only the terminal and text output see Unicode.
namespace platform {

char32_t cp437_to_unicode(std::uint8_t code);

// The code page 437 byte of a Unicode character, if it has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

// What the country table of code page 437 counts as a letter above 127.
bool cp437_is_letter(std::uint8_t code);

// A character a text field takes: printable ASCII, or a letter above 127.
// The same rule holds for a text typed into a field and one imported.
bool cp437_is_text_character(std::uint8_t code);

// Upper case for a-z and for the accented letters that have a capital in
// code page 437; every other byte is returned unchanged.
std::uint8_t cp437_to_upper(std::uint8_t code);

std::string cp437_to_utf8(std::string_view cp437_text);

// The UTF-8 bytes of one character, written to `out`; gives their number.
std::size_t cp437_to_utf8(std::uint8_t code, std::span<char, 4> out);

// The same for text that leaves the program: line feeds stay line feeds.
std::string cp437_lines_to_utf8(std::string_view cp437_text);

// The characters of UTF-8 text; a malformed sequence gives U+FFFD.
std::u32string utf8_characters(std::string_view utf8_text);

// Characters without a code page 437 form become '?'.
std::string utf8_to_cp437(std::string_view utf8_text);

}  // namespace platform
