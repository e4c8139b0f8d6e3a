#include "screen/boxes.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"
#include "screen/keys.h"

namespace screen {
namespace {

constexpr std::string_view kPressEscape = "Press ESCape to Continue....";
constexpr std::size_t kMessageCut = 76;

// The outer rectangle of a box whose text area holds count lines, the
// longest of them exactly.
kit::Rect lines_box_rect(const BoxLines& lines, int col, int row, int count) {
  int longest = 0;
  for (int i = 0; i < count; ++i) longest = std::max(longest, static_cast<int>(lines.line(i).size()));
  const int cols = longest + 2, rows = count + 2;
  return {row == 0 ? (24 - count) / 2 : row, col == 0 ? (79 - cols) / 2 : col, rows, cols};
}

std::unique_ptr<kit::Window> show_box(kit::Kit& kit, kit::Rect rect, int colour) {
  auto box = std::make_unique<kit::Window>(kit, rect, colour, kit::Border::double_line);
  box->set_shadow();
  box->show();
  return box;
}

// A box waits for its key without a cursor showing; the cursor comes back
// where it was when the box closes.
class CursorHidden {
 public:
  explicit CursorHidden(kit::Kit& kit) : kit_(kit), saved_(kit.cursor()) { kit.hide_cursor(); }
  ~CursorHidden() { kit_.place_cursor(saved_.row, saved_.col, saved_.shape); }
  CursorHidden(const CursorHidden&) = delete;
  CursorHidden& operator=(const CursorHidden&) = delete;

 private:
  kit::Kit& kit_;
  term::CursorState saved_;
};

}  // namespace

void message_box(kit::Kit& kit, std::string_view text) {
  beep(kit, 10, 100);
  std::string_view shown = text.substr(0, kMessageCut);
  // open_error_text ends in a line feed, which has no place inside a box.
  if (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
  const int width = std::clamp(static_cast<int>(text.size()) + 4, 32, 80);
  const int col = std::max(0, (79 - width) / 2);
  CursorHidden cursor(kit);
  auto box = show_box(kit, {8, col, 4, width}, colour::message_box);
  box->write_centred(0, shown, colour::message_box);
  box->write_centred(1, kPressEscape, colour::message_box);
  wait_for_escape(kit);
  box->hide();
}

std::uint8_t prompt_box(kit::Kit& kit, const BoxLines& lines, int col, int row, int count, std::string_view allowed) {
  CursorHidden cursor(kit);
  auto box = show_box(kit, lines_box_rect(lines, col, row, count), colour::box);
  for (int i = 0; i < count; ++i) box->write(i, 0, lines.line(i), colour::box);
  const std::uint8_t key = read_allowed_key(kit, allowed);
  box->hide();
  return key;
}

BannerBox::BannerBox(kit::Kit& kit, const BoxLines& lines, int col, int row, int count)
    : window_(show_box(kit, lines_box_rect(lines, col, row, count), colour::box)) {
  for (int i = 0; i < count; ++i) window_->write_centred(i, lines.line(i), colour::box);
}

BannerBox::~BannerBox() { close(); }
BannerBox::BannerBox(BannerBox&&) noexcept = default;
BannerBox& BannerBox::operator=(BannerBox&& other) noexcept {
  if (this != &other) {
    close();
    window_ = std::move(other.window_);
  }
  return *this;
}

void BannerBox::close() {
  if (!window_) return;
  window_->hide();
  window_.reset();
}

BannerBox open_banner_box(kit::Kit& kit, const BoxLines& lines, int col, int row, int count) {
  return BannerBox(kit, lines, col, row, count);
}

void close_banner_box(BannerBox& banner) { banner.close(); }

}  // namespace screen
