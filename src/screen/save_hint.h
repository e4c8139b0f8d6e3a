#pragma once

#include <memory>

#include "kit/form_results.h"

namespace kit {
class Form;
class Kit;
class Window;
}  // namespace kit

namespace screen {

// "Press the F10 key to save" / "Press the ESC key to ignore changes" on
// rows 22 and 23 while an editing form runs.
class SaveHint {
 public:
  explicit SaveHint(kit::Kit& kit);
  ~SaveHint();
  SaveHint(const SaveHint&) = delete;
  SaveHint& operator=(const SaveHint&) = delete;

  // Begin hook: shows the hint and lets the form run.
  kit::HookResult show_save_hint(kit::Form& form);
  // End hook: hides the hint, which puts back what lay under it, and lets
  // the form's result stand.
  kit::HookResult hide_save_hint(kit::Form& form);
  bool shown() const { return window_ != nullptr; }

 private:
  kit::Kit& kit_;
  std::unique_ptr<kit::Window> window_;
};

// Makes show_save_hint and hide_save_hint the form's begin and end hooks,
// and a click on the hint's lines F10 and Escape; the hint lives as long as
// the form keeps its hooks.
void use_save_hint(kit::Form& form);

}  // namespace screen
