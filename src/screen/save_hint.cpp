#include "screen/save_hint.h"

#include <string_view>

#include "kit/form.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"

namespace screen {
namespace {

constexpr int kHintRow = 22;
constexpr std::string_view kSaveLine = "Press the F10 key to save";
constexpr std::string_view kIgnoreLine = "Press the ESC key to ignore changes";

// The cells of a line of the hint's text, centred as the window writes it.
kit::Rect line_cells(int row, std::string_view line) {
  const int length = static_cast<int>(line.size());
  return {row, (80 - length) / 2, 1, length};
}

}  // namespace

SaveHint::SaveHint(kit::Kit& kit) : kit_(kit) {}

SaveHint::~SaveHint() {
  // Covers a hint that is destroyed while still shown, without its end hook having run.
  if (window_) window_->hide();
}

kit::HookResult SaveHint::show_save_hint(kit::Form&) {
  if (window_) window_->hide();
  window_ = std::make_unique<kit::Window>(kit_, kit::Rect{kHintRow, 0, 2, 80}, colour::save_hint);
  window_->show();
  window_->write_centred(0, kSaveLine, colour::save_hint);
  window_->write_centred(1, kIgnoreLine, colour::save_hint);
  return kit::HookResult::go_on;
}

kit::HookResult SaveHint::hide_save_hint(kit::Form&) {
  if (window_) window_->hide();
  window_.reset();
  return kit::HookResult::go_on;
}

void use_save_hint(kit::Form& form) {
  auto hint = std::make_shared<SaveHint>(form.kit());
  form.set_begin_hook([hint](kit::Form& f) { return hint->show_save_hint(f); });
  form.set_end_hook([hint](kit::Form& f) { return hint->hide_save_hint(f); });
  // The hint shows exactly while the form runs: its lines can be clicked.
  form.add_click_key(line_cells(kHintRow, kSaveLine), term::keys::f10);
  form.add_click_key(line_cells(kHintRow + 1, kIgnoreLine), term::keys::escape);
}

}  // namespace screen
