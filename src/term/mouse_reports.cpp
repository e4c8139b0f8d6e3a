/*
 * Turns the bytes that follow a mouse report's start into a wheel turn or left click at a cell, or
 * into nothing. Both decoders reduce their form to a button number, a pressed flag and a position
 * counted from 0, and from_button alone decides what counts. sgr_report_ended tells a caller
 * gathering bytes one at a time when to stop, and mouse_key_on_screen comes last. No state is kept
 * between calls.
 */
#include "term/mouse_reports.h"

#include <array>
#include <charconv>

#include "term/screen_image.h"

namespace term {
namespace {

// The low two bits name the button (3: released, in X10 reports); 4, 8 and
// 16 are Shift, Alt and Ctrl; 32 motion; 64 the wheel.
constexpr int kButtonBits = 0x03;
constexpr int kModifierBits = 0x04 | 0x08 | 0x10;
constexpr int kMotionBit = 0x20;
constexpr int kWheelBit = 0x40;
constexpr int kLeftButton = 0;
constexpr int kX10Release = 3;
constexpr int kX10Offset = 32;
// The longest rest a report of a sane terminal size has: "64;9999;9999M".
constexpr std::size_t kLongestSgrRest = 16;

std::optional<MouseReport> from_button(int button, bool pressed, int col, int row) {
  // Any modifier, Shift included, rules a report out before its button is looked at: 16 (left with
  // Ctrl) gives nothing, while 64 and 65 go on to the wheel.
  if (!pressed || (button & (kModifierBits | kMotionBit)) != 0 || col < 0 || row < 0) return std::nullopt;
  if (button & kWheelBit) {
    if ((button & kButtonBits) == 0) return MouseReport{keys::wheel_up, row, col};
    if ((button & kButtonBits) == 1) return MouseReport{keys::wheel_down, row, col};
    return std::nullopt;
  }
  if ((button & kButtonBits) != kLeftButton) return std::nullopt;
  return MouseReport{keys::click, row, col};
}

}  // namespace

std::optional<MouseReport> decode_sgr_report(std::string_view rest) {
  if (rest.empty() || (rest.back() != 'M' && rest.back() != 'm')) return std::nullopt;
  const bool pressed = rest.back() == 'M';
  rest.remove_suffix(1);
  std::array<int, 3> numbers{};
  const char* at = rest.data();
  const char* const end = rest.data() + rest.size();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != ';') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    // An empty field or a number too large for int ends the parse here.
    if (error != std::errc{} || next == at) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return from_button(numbers[0], pressed, numbers[1] - 1, numbers[2] - 1);
}

std::optional<MouseReport> decode_x10_report(std::string_view rest) {
  if (rest.size() != kX10ReportLength) return std::nullopt;
  // Unsigned first, or position bytes above 0x7F would turn negative where char is signed. The
  // bytes 32, 33, 33 mean button 0 at column 0, row 0.
  const int button = static_cast<unsigned char>(rest[0]) - kX10Offset;
  const int col = static_cast<unsigned char>(rest[1]) - kX10Offset - 1;
  const int row = static_cast<unsigned char>(rest[2]) - kX10Offset - 1;
  // X10 reports say that some button went up, not which.
  const bool released = (button & kButtonBits) == kX10Release && (button & kWheelBit) == 0;
  return from_button(button, !released, col, row);
}

bool sgr_report_ended(std::string_view rest) {
  if (rest.empty()) return false;
  const char last = rest.back();
  if (last == 'M' || last == 'm') return true;
  // The length limit keeps endless digits from being gathered.
  return rest.size() >= kLongestSgrRest || !((last >= '0' && last <= '9') || last == ';');
}

std::optional<Key> mouse_key_on_screen(const MouseReport& report, int top, int left) {
  const int row = report.row - top;
  const int col = report.col - left;
  if (row < 0 || row >= screen_rows || col < 0 || col >= screen_cols) return std::nullopt;
  return Key::mouse(report.kind, row, col);
}

}  // namespace term
