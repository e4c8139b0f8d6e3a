#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kit/binding.h"
#include "kit/form_results.h"

namespace platform {
class TextList;
}  // namespace platform

namespace kit {

class Form;

using ValidationHook = std::function<HookResult(std::string_view text, std::string_view picture, Form& form)>;
using ExitHook = std::function<HookResult(Form& form)>;
// The variable a field shows for a grid row; plain fields ignore the row.
using RowBinding = std::function<Binding(int row)>;

enum class ChoiceListOpening { on_request, when_field_entered };

// A field of a form, or one column of a grid. Its position is in the
// coordinates of what holds it: the form's page, or the grid's first row.
class Field {
 public:
  struct Letters {
    char yes;
    char no;
  };

  Field(int label_row, int label_col, std::string_view label, int entry_col, std::string_view picture,
        RowBinding binding, Letters letters, bool keep_trailing_blanks);

  Field& set_help_line(std::string_view text);
  Field& set_validation_hook(ValidationHook hook);
  Field& set_exit_hook(ExitHook hook);
  // The list must outlive the form.
  Field& set_choice_list(const platform::TextList& list, ChoiceListOpening opening = ChoiceListOpening::on_request);
  Field& set_display_only(bool display_only = true);

  int label_row() const { return label_row_; }
  int label_col() const { return label_col_; }
  const std::string& label() const { return label_; }
  int entry_col() const { return entry_col_; }
  int width() const { return static_cast<int>(picture_.size()); }
  const std::string& picture() const { return picture_; }
  DataType type() const { return type_; }
  const std::string& help_line() const { return help_line_; }
  bool display_only() const { return display_only_; }
  const platform::TextList* choice_list() const { return choice_list_; }
  ChoiceListOpening choice_list_opening() const { return choice_list_opening_; }
  const ValidationHook& validation_hook() const { return validation_hook_; }
  const ExitHook& exit_hook() const { return exit_hook_; }
  Letters letters() const { return letters_; }

  // The bound variable of a row as the field shows it.
  std::string load(int row) const;
  void store(int row, std::string_view text) const;
  // The data type's own check of a text.
  bool type_check(std::string_view text) const;

 private:
  int label_row_;
  int label_col_;
  std::string label_;
  int entry_col_;
  std::string picture_;
  RowBinding binding_;
  DataType type_;
  Letters letters_;
  bool keep_trailing_blanks_;
  std::string help_line_;
  ValidationHook validation_hook_;
  ExitHook exit_hook_;
  const platform::TextList* choice_list_ = nullptr;
  ChoiceListOpening choice_list_opening_ = ChoiceListOpening::on_request;
  bool display_only_ = false;
};

}  // namespace kit
