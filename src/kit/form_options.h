#pragma once

namespace kit {

// Option bits of a form. A form takes the kit's default options when it is
// created and keeps them; single options can then be set or cleared.
namespace form_option {
inline constexpr unsigned accept_after_last_field = 0x01;
inline constexpr unsigned auto_skip = 0x02;
inline constexpr unsigned cross_field_edges = 0x04;
inline constexpr unsigned move_by_position = 0x08;
inline constexpr unsigned confirm_exit = 0x10;
inline constexpr unsigned confirm_quit = 0x20;
inline constexpr unsigned wrap = 0x40;
}  // namespace form_option

inline constexpr unsigned standard_form_options = 0x7E;
inline constexpr unsigned single_field_form_options = 0x4F;

}  // namespace kit
