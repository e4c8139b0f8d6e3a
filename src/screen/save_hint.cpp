/*
 * Shows a two-line hint window from a form's begin hook and removes it in the end hook; the window
 * pointer is the only state.
 */
#include "screen/save_hint.h"

#include "kit/form.h"
#include "kit/kit.h"
#include "kit/window.h"
#include "screen/colour_roles.h"

namespace screen {

SaveHint::SaveHint(kit::Kit& kit) : kit_(kit) {}

SaveHint::~SaveHint() {
  // Covers a hint that is destroyed while still shown, without its end hook having run.
  if (window_) window_->hide();
}

kit::HookResult SaveHint::show_save_hint(kit::Form&) {
  if (window_) window_->hide();
  window_ = std::make_unique<kit::Window>(kit_, kit::Rect{22, 0, 2, 80}, colour::save_hint);
  window_->show();
  window_->write_centred(0, "Press the F10 key to save", colour::save_hint);
  window_->write_centred(1, "Press the ESC key to ignore changes", colour::save_hint);
  return kit::HookResult::go_on;
}

kit::HookResult SaveHint::hide_save_hint(kit::Form&) {
  if (window_) window_->hide();
  window_.reset();
  return kit::HookResult::go_on;
}

void use_save_hint(kit::Form& form) {
  // Both hooks share one hint, so the end hook finds the window the begin hook opened; SaveHint
  // itself cannot be copied into them.
  auto hint = std::make_shared<SaveHint>(form.kit());
  form.set_begin_hook([hint](kit::Form& f) { return hint->show_save_hint(f); });
  form.set_end_hook([hint](kit::Form& f) { return hint->hide_save_hint(f); });
}

}  // namespace screen
