/*
 * Puts framed boxes on the screen, sized from their text, that either stop for a key or stay up
 * while the caller works. Message and prompt functions own their window locally, block until the
 * key they accept arrives, then hide it. A banner hands its window to the caller inside a
 * BannerBox, which hides it on close or destruction.
 */
#include "screen/boxes.h"

#include <algorithm>

#include "kit/form.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"
#include "screen/keys.h"

namespace screen {
namespace {

constexpr std::string_view kPressEscape = "Press ESCape to Continue....";
constexpr std::size_t kMessageCut = 76;
constexpr std::size_t kLineCut = 80;

std::string_view box_line(const BoxLines& lines, std::size_t i) { return lines[i].substr(0, kLineCut); }

// The outer rectangle of a box whose text area holds the lines, the longest
// of them exactly.
kit::Rect lines_box_rect(const BoxLines& lines, BoxPlace place) {
  const int count = static_cast<int>(lines.size());
  int longest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    longest = std::max(longest, static_cast<int>(box_line(lines, i).size()));
  }
  const int cols = longest + 2, rows = count + 2;
  // With three lines, the longest of 20 characters, a centred box has 5 rows and 22 columns; it
  // starts at row 10 and column 28.
  return {place.row == 0 ? (24 - count) / 2 : place.row, place.col == 0 ? (79 - cols) / 2 : place.col, rows, cols};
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
  // The member initialiser saves the cursor before the body hides it; the other order would
  // restore a hidden one.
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
  kit.beep(kit::low_beep);
  std::string_view shown = text.substr(0, kMessageCut);
  // open_error_text ends in a line feed, which has no place inside a box.
  if (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
  // The limits fit the box's two texts: the 28 characters of the Escape line plus 4 give 32, and a
  // text cut at 76 plus 4 gives 80.
  const int width = std::clamp(static_cast<int>(text.size()) + 4, 32, 80);
  const int col = std::max(0, (79 - width) / 2);
  // Declared before the box, so it is destroyed after it and the cursor returns only once the
  // window is gone.
  CursorHidden cursor(kit);
  auto box = show_box(kit, {8, col, 4, width}, colour::message_box);
  box->write_centred(0, shown, colour::message_box);
  box->write_centred(1, kPressEscape, colour::message_box);
  wait_for_escape(kit);
  box->hide();
}

void message_lines_box(kit::Kit& kit, const BoxLines& lines) {
  kit.beep(kit::low_beep);
  std::size_t longest = kPressEscape.size();
  for (const std::string_view line : lines) longest = std::max(longest, std::min(line.size(), kMessageCut));
  const int width = static_cast<int>(longest) + 4;
  // Border and Escape line take three rows, so at most 22 lines are drawn; with 30 lines the last
  // 8 are left out.
  const int height = std::min(static_cast<int>(lines.size()) + 3, 25);
  CursorHidden cursor(kit);
  auto box = show_box(kit, {(25 - height) / 2, (80 - width) / 2, height, width}, colour::message_box);
  for (int i = 0; i + 3 < height; ++i) {
    box->write(i, 1, lines[static_cast<std::size_t>(i)].substr(0, kMessageCut), colour::message_box);
  }
  box->write_centred(height - 3, kPressEscape, colour::message_box);
  wait_for_escape(kit);
  box->hide();
}

kit::HookResult refuse_with_message_box(kit::Form& form, std::string_view text) {
  message_box(form.kit(), text);
  form.clear_pending_field_error();
  return kit::HookResult::reject;
}

std::uint8_t prompt_box(kit::Kit& kit, const BoxLines& lines, BoxPlace place, std::string_view allowed) {
  CursorHidden cursor(kit);
  auto box = show_box(kit, lines_box_rect(lines, place), colour::box);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    box->write(static_cast<int>(i), 0, box_line(lines, i), colour::box);
  }
  // The window goes along so that a click on its frame is not taken for an answer.
  const std::uint8_t key = read_allowed_key(kit, allowed, box.get());
  box->hide();
  return key;
}

BannerBox::BannerBox(kit::Kit& kit, const BoxLines& lines, BoxPlace place)
    : window_(show_box(kit, lines_box_rect(lines, place), colour::box)) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    window_->write_centred(static_cast<int>(i), box_line(lines, i), colour::box);
  }
}

BannerBox::~BannerBox() { close(); }
BannerBox::BannerBox(BannerBox&&) noexcept = default;
BannerBox& BannerBox::operator=(BannerBox&& other) noexcept {
  // Closing first hides the window this banner still has before the other's takes its place;
  // without the self check, assigning a banner to itself would close it.
  if (this != &other) {
    close();
    window_ = std::move(other.window_);
  }
  return *this;
}

void BannerBox::close() {
  if (!window_) return;
  window_->hide();
  // Leaves the pointer null, so the destructor after an explicit close does nothing.
  window_.reset();
}

BannerBox open_banner_box(kit::Kit& kit, const BoxLines& lines, BoxPlace place) { return BannerBox(kit, lines, place); }

void close_banner_box(BannerBox& banner) { banner.close(); }

}  // namespace screen
