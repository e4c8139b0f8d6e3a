#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Texts in fixed-width fields, as the game's files and the program's
// buffers hold them: up to a NUL, blank-padded to a width, a NUL after.
namespace platform {

// The field's text: up to its first NUL, or the whole field without one.
std::string_view text_up_to_nul(std::span<const char> field);

// At most `width` characters of `text`.
std::string_view cut_to(std::string_view text, std::size_t width);

// `text` cut to `width` and blank-padded to it.
std::string blank_padded(std::string_view text, std::size_t width);

// `text` cut to `width`, then NULs up to `width`.
std::string nul_padded(std::string_view text, std::size_t width);

// `text` without its trailing blanks (0x20 only; a tab is not a blank).
std::string_view without_trailing_blanks(std::string_view text);

// The same in place. In a field the blanks before its NUL become NUL, from
// the last one backwards; a field without a NUL is left alone.
void trim_trailing_blanks(std::string& text);
void trim_trailing_blanks(std::span<char> field);

// `text` cut to `width` and blank-padded to it, then NULs to the end of
// `field`, which has room for at least `width` + 1 characters.
void put_blank_padded(std::span<char> field, std::string_view text, std::size_t width);

// The field's own text, cut and padded to `width` as put_blank_padded does.
void blank_pad(std::span<char> field, std::size_t width);

// `text` cut to leave room for a NUL, then NULs to the end of `field`.
void put_nul_ended(std::span<char> field, std::string_view text);

}  // namespace platform
