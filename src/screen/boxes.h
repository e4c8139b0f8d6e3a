#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "kit/form_results.h"

namespace kit {
class Form;
class Kit;
class Window;
}  // namespace kit

namespace screen {

// The lines of a prompt or banner box, each cut to 80 characters.
using BoxLines = std::vector<std::string_view>;

// Where a prompt or banner box goes; 0 centres it across or down.
struct BoxPlace {
  int col = 0;
  int row = 0;
};
inline constexpr BoxPlace centred{};

// One line of text and "Press ESCape to Continue....", at row 8, after one
// low beep; only Escape closes it. Texts longer than 76 characters are cut.
void message_box(kit::Kit& kit, std::string_view text);

// The same for several lines of text, left-aligned, the box centred on the
// screen; lines longer than 76 characters are cut.
void message_lines_box(kit::Kit& kit, const BoxLines& lines);

// What a validation hook of the program gives when it refuses a value: the
// message box says why, so the kit adds no field error of its own.
kit::HookResult refuse_with_message_box(kit::Form& form, std::string_view text);

// The lines, unframed, in a box as wide as the longest. Gives the key as
// read_allowed_key.
std::uint8_t prompt_box(kit::Kit& kit, const BoxLines& lines, BoxPlace place, std::string_view allowed);

// A box of centred lines that stays up while the caller works. The lines are
// drawn when it opens; it keeps none of them. A caller whose work takes a
// while presents the screen once the box is open (Kit::present); closing it
// only draws, so the terminal shows the box until the next key.
class BannerBox {
 public:
  BannerBox(kit::Kit& kit, const BoxLines& lines, BoxPlace place);
  ~BannerBox();
  BannerBox(BannerBox&&) noexcept;
  BannerBox& operator=(BannerBox&&) noexcept;

  void close();
  bool open() const { return window_ != nullptr; }

 private:
  std::unique_ptr<kit::Window> window_;
};

[[nodiscard]] BannerBox open_banner_box(kit::Kit& kit, const BoxLines& lines, BoxPlace place);
void close_banner_box(BannerBox& banner);

}  // namespace screen
