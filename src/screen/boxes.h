#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "screen/box_lines.h"

namespace kit {
class Kit;
class Window;
}  // namespace kit

namespace screen {

// One line of text and "Press ESCape to Continue....", at row 8, after one
// low beep; only Escape closes it. Texts longer than 76 characters are cut.
void message_box(kit::Kit& kit, std::string_view text);

// The first count lines of box_lines, unframed, in a box as wide as the
// longest; column or row 0 centres it. Gives the key as read_allowed_key.
std::uint8_t prompt_box(kit::Kit& kit, const BoxLines& lines, int col, int row, int count, std::string_view allowed);

// A box of centred lines that stays up while the caller works. The lines are
// copied when it opens, so box_lines may be reused meanwhile.
class BannerBox {
 public:
  BannerBox(kit::Kit& kit, const BoxLines& lines, int col, int row, int count);
  ~BannerBox();
  BannerBox(BannerBox&&) noexcept;
  BannerBox& operator=(BannerBox&&) noexcept;

  void close();
  bool open() const { return window_ != nullptr; }

 private:
  std::unique_ptr<kit::Window> window_;
};

[[nodiscard]] BannerBox open_banner_box(kit::Kit& kit, const BoxLines& lines, int col, int row, int count);
void close_banner_box(BannerBox& banner);

}  // namespace screen
