/*
 * Joins a field's layout, picture and hooks to the variable it shows. The picture's length is the
 * field's width, and each load or store asks the row binding for the variable anew, which lets one
 * Field serve as a whole grid column.
 */
#include "kit/field.h"

#include <stdexcept>

namespace kit {

// Row 0 is asked for during construction, so the binding must answer for it by then. type_ is
// worked out from binding_, which therefore has to stay declared before it.
Field::Field(int label_row, int label_col, std::string_view label, int entry_col, std::string_view picture,
             RowBinding binding, Letters letters, bool keep_trailing_blanks)
    : label_row_(label_row),
      label_col_(label_col),
      label_(label),
      entry_col_(entry_col),
      picture_(picture),
      binding_(std::move(binding)),
      type_(binding_(0).type()),
      letters_(letters),
      keep_trailing_blanks_(keep_trailing_blanks) {
  if (picture_.empty()) throw std::invalid_argument("a field needs a picture");
  if (!binding_(0).fits(width())) throw std::invalid_argument("the text buffer has no room for the field and a NUL");
}

Field& Field::set_help_line(std::string_view text) {
  help_line_ = text;
  return *this;
}

Field& Field::set_validation_hook(ValidationHook hook) {
  validation_hook_ = std::move(hook);
  return *this;
}

Field& Field::set_exit_hook(ExitHook hook) {
  exit_hook_ = std::move(hook);
  return *this;
}

Field& Field::set_choice_list(const platform::TextList& list, ChoiceListOpening opening) {
  choice_list_ = &list;
  choice_list_opening_ = opening;
  return *this;
}

Field& Field::set_display_only(bool display_only) {
  display_only_ = display_only;
  return *this;
}

std::string Field::load(int row) const { return binding_(row).load(width(), letters_.yes, letters_.no); }

void Field::store(int row, std::string_view text) const {
  binding_(row).store(text, keep_trailing_blanks_, letters_.yes);
}

// The second call passes the no letter as the one to match, so its 1 means the text says no. Text
// and number fields pass here whatever they hold.
bool Field::type_check(std::string_view text) const {
  if (type_ != DataType::yes_no) return true;
  const int yes = yes_no_value(text, letters_.yes);
  return yes == 1 || yes_no_value(text, letters_.no) == 1;
}

}  // namespace kit
