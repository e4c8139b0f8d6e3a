/*
 * Runs a form: reads keys, turns them into commands or typed characters, and loops until a step
 * ends the run. Typed text stays in the edit states, and the bound variables are written only when
 * an accept has passed its checks and question. A failed check leaves its error in pending_error_,
 * which the loop reports before it reads the next key. Moves go through move_to(), which checks
 * the field being left, calls its exit hook and then enters the target. cursor_ is where the user
 * is; subject_ is the spot a hook is asked about.
 */
#include <algorithm>

#include "kit/choice_list.h"
#include "kit/colour_roles.h"
#include "kit/form.h"
#include "kit/key_help.h"
#include "kit/kit.h"
#include "kit/picture.h"
#include "platform/text_list.h"

namespace kit {
namespace {

constexpr std::string_view kExitQuestion = "Do you want to exit this form [y/n] ?";
constexpr std::string_view kQuitQuestion = "Do you want to quit this form [y/n] ?";

}  // namespace

FormResult Form::run(int start_item) {
  std::optional<Spot> start;
  // Tries the items from start_item round to the one before it: with 4 items and start 2, the
  // order is 2, 3, 0, 1. If none can be entered, the form runs without a cursor.
  for (int i = 0; i < item_count() && !start; ++i) start = first_spot_of((start_item + i) % item_count(), false);
  return run_from(start, 0);
}

FormResult Form::resume() {
  // has_spot_, cursor_ and pos_ outlive a run, which is what lets the next one go on from the same
  // place.
  if (!has_spot_) return run(0);
  return run_from(cursor_, pos_);
}

FormResult Form::run_from(std::optional<Spot> start, int pos) {
  if (!shown()) show();
  running_ = true;
  pending_error_ = FieldError::none;
  // The first Home or End of a new run must count as a first press, whatever key ended the last
  // run.
  last_command_.reset();
  has_spot_ = start.has_value();
  // Set before the begin hook, which is called ahead of enter() and may ask for the current field.
  if (has_spot_) cursor_ = subject_ = *start;
  const FormResult result = run_loop(pos);
  end_of_run();
  return result;
}

FormResult Form::run_loop(int start_pos) {
  // This value stands when the begin hook rejects and when a step stops the run.
  FormResult result = FormResult::stopped_by_hook;
  if (!begin_hook_ || begin_hook_(*this) == HookResult::go_on) {
    if (has_spot_) enter(cursor_, start_pos);
    for (;;) {
      // Comes before place_cursor() because reporting moves the position back to 0.
      if (pending_error_ != FieldError::none) report_pending_error();
      if (has_spot_) {
        place_cursor();
      } else {
        kit_.hide_cursor();
      }
      const term::Key key = kit_.read_key();
      // Taken before handle_key(), so asking for help neither clears an error on the line nor
      // breaks a row of repeated Home or End presses.
      if (key == help_key) {
        std::vector<std::string> notes = field_key_notes(key_set(), options_);
        notes.insert(notes.end(), help_notes_.begin(), help_notes_.end());
        show_key_help(kit_, field_key_help(key_set(), abilities()), notes);
        continue;
      }
      // The error stays up until the next key, which then also does its usual work.
      if (error_on_line_) {
        error_on_line_ = false;
        show_help();
      }
      const Step step = handle_key(key);
      if (step == Step::accept) result = FormResult::accepted;
      if (step == Step::abandon) result = FormResult::abandoned;
      if (step == Step::accept || step == Step::abandon || step == Step::stop) break;
    }
  }
  // Called even when the begin hook rejected. After an accept the values are already stored, so a
  // rejection here changes the result but does not take them back.
  if (end_hook_ && end_hook_(*this) == HookResult::reject) result = FormResult::stopped_by_hook;
  return result;
}

void Form::end_of_run() {
  running_ = false;
  if (has_spot_) draw_spot(cursor_);
  kit_.message_line().hide();
  kit_.hide_cursor();
}

// Lists are looked for in the whole form, not just the current field, while pages depends on where
// the cursor is, as the page keys are refused outside a grid.
FormAbilities Form::abilities() const {
  const bool in_grid = has_spot_ && items_.at(static_cast<std::size_t>(cursor_.item)).grid;
  const bool lists = std::ranges::any_of(items_, [](const Item& item) {
    if (item.field) return item.field->choice_list() != nullptr;
    for (int column = 0; column < item.grid->column_count(); ++column) {
      if (item.grid->column(column).choice_list()) return true;
    }
    return false;
  });
  return {.pages = in_grid, .lists = lists};
}

const KeySet& Form::key_set() const {
  const FormDefaults& defaults = kit_.form_defaults();
  return has_spot_ && items_.at(static_cast<std::size_t>(cursor_.item)).grid ? defaults.grid_keys : defaults.field_keys;
}

Form::Step Form::handle_key(term::Key key) {
  const std::optional<FieldCommand> command = key_set().command(key);
  // Counts the same command in a row, whichever of its keys is pressed: Home, Home, Home gives 1,
  // 2, 3. A typed character in between starts the count at 1 again.
  repeat_count_ = command && command == last_command_ ? repeat_count_ + 1 : 1;
  last_command_ = command;
  const bool typing = !command && has_spot_ && key.is_character();
  // Any other key ends the full state, even one that leaves the cursor in place, such as switching
  // insert mode.
  if (!typing) typed_full_ = false;
  if (key.is_mouse()) return mouse(key);
  // Without a spot there is no field for the other commands to work on, but the user must still be
  // able to end the form.
  if (command && (has_spot_ || *command == FieldCommand::accept || *command == FieldCommand::abandon)) {
    return handle_command(*command);
  }
  if (typing) return type_character(key.character());
  kit_.refuse();
  return Step::stay;
}

Form::Step Form::handle_command(FieldCommand command) {
  if (command == FieldCommand::accept) return accept_command();
  if (command == FieldCommand::abandon) return abandon_command();
  const Field& field = field_at(cursor_);
  const bool in_grid = items_.at(static_cast<std::size_t>(cursor_.item)).grid != nullptr;
  switch (command) {
    case FieldCommand::accept:
    case FieldCommand::abandon: break;
    case FieldCommand::next_field: return forward(false);
    case FieldCommand::previous_field: {
      std::optional<Spot> target = previous_spot(cursor_);
      if (!target && (options_ & form_option::wrap)) target = last_spot();
      return target ? move_to(*target, 0) : Step::stay;
    }
    case FieldCommand::up:
    case FieldCommand::down: {
      const int direction = command == FieldCommand::up ? -1 : 1;
      std::optional<Spot> target;
      if (in_grid) {
        target = grid_vertical(cursor_, direction);
      } else if (options_ & form_option::move_by_position) {
        target = nearest_vertical(cursor_, direction);
      } else {
        target = direction < 0 ? previous_spot(cursor_) : next_spot(cursor_);
      }
      // A vertical move in a grid stays in the same column, so the position in the cell is kept;
      // another field is entered at its start.
      return target ? move_to(*target, in_grid ? pos_ : 0) : Step::stay;
    }
    case FieldCommand::page_up:
    case FieldCommand::page_down:
      if (in_grid) return page_grid(command == FieldCommand::page_up ? -1 : 1);
      kit_.refuse();
      return Step::stay;
    case FieldCommand::left:
      if (pos_ > 0) {
        --pos_;
      } else if (options_ & form_option::cross_field_edges) {
        // Going left enters the neighbour at its far end, as if the two fields were joined:
        // position 7 in a field of width 8.
        if (auto target = nearest_on_row(cursor_, -1)) return move_to(*target, field_at(*target).width() - 1);
      }
      return Step::stay;
    case FieldCommand::right:
      if (pos_ < field.width() - 1) {
        ++pos_;
      } else if (options_ & form_option::cross_field_edges) {
        if (auto target = nearest_on_row(cursor_, 1)) return move_to(*target, 0);
      }
      return Step::stay;
    case FieldCommand::home: return home_end(true);
    case FieldCommand::end: return home_end(false);
    case FieldCommand::first_field: {
      const std::optional<Spot> target = first_spot();
      // Without the comparison, a cursor already there would go through the checks and the exit
      // hook for no move.
      return target && *target != cursor_ ? move_to(*target, 0) : Step::stay;
    }
    case FieldCommand::last_field: {
      const std::optional<Spot> target = last_spot();
      return target && *target != cursor_ ? move_to(*target, 0) : Step::stay;
    }
    case FieldCommand::toggle_insert: insert_mode_ = !insert_mode_; return Step::stay;
    case FieldCommand::delete_char: return edit([&](std::string& text) { delete_at(text, pos_); });
    case FieldCommand::backspace:
      if (pos_ == 0) return Step::stay;
      // Must come before edit(), whose change reads pos_: from position 3 the character at 2 is
      // deleted.
      --pos_;
      return edit([&](std::string& text) { delete_at(text, pos_); });
    case FieldCommand::blank_to_end: return edit([&](std::string& text) { blank_from(text, pos_); });
    case FieldCommand::blank_field: pos_ = 0; return edit([&](std::string& text) { blank_from(text, 0); });
    case FieldCommand::restore:
      // Nothing is stored before the accept, so this also drops changes made on earlier visits to
      // the field.
      state_at(cursor_).load(field.load(cursor_.row));
      draw_spot(cursor_);
      return Step::stay;
    case FieldCommand::choice_list: open_choice_list(true); return Step::stay;
    case FieldCommand::beep: kit_.refuse(); return Step::stay;
  }
  return Step::stay;
}

Form::Step Form::edit(const std::function<void(std::string&)>& change) {
  EditState& state = state_at(cursor_);
  change(state.text);
  // Marked even if the text came out the same, so deleting a blank also makes the field one to
  // store.
  state.mark_changed();
  draw_spot(cursor_);
  return Step::stay;
}

Form::Step Form::type_character(std::uint8_t ch) {
  const Field& field = field_at(cursor_);
  // The picture is consulted by position, so a key taken at one position can be refused at the
  // next.
  const std::optional<std::uint8_t> accepted = picture_accepts(field.picture()[static_cast<std::size_t>(pos_)], ch);
  if (!accepted || typed_full_) {
    kit_.refuse();
    return Step::stay;
  }
  edit([&](std::string& text) {
    // The marks stand for no digits; left in place they would read as part
    // of the new number.
    if (field.type() == DataType::unsigned_number && shows_too_wide_mark(text)) blank_from(text, 0);
    type_at(text, pos_, *accepted, insert_mode_);
  });
  if (pos_ < field.width() - 1) {
    ++pos_;
    return Step::stay;
  }
  const Spot typed = cursor_;
  const Step step = (options_ & form_option::auto_skip) ? forward(true) : Step::stay;
  // Worked out after forward(), because entering a field clears the flag. In a field of width 3
  // without auto_skip, the third character leaves the position at 2, and a fourth is refused
  // instead of replacing it.
  typed_full_ = cursor_ == typed && pos_ == field.width() - 1;
  return step;
}

// Typing a field full never accepts the form by itself: the user still
// presses Enter (or F10) on the last field. Nor does it wrap round to the
// start of the same field, where the next character would land on the
// first one typed.
Form::Step Form::forward(bool from_typing) {
  std::optional<Spot> target = next_spot(cursor_);
  if (!target) {
    // Accepting comes before wrapping when both options are set.
    if (options_ & form_option::accept_after_last_field) return from_typing ? Step::stay : accept_command();
    if (options_ & form_option::wrap) target = first_spot();
  }
  if (from_typing && target == cursor_) return Step::stay;
  return target ? move_to(*target, 0) : Step::stay;
}

Form::Step Form::page_grid(int direction) {
  const Grid& grid = *items_.at(static_cast<std::size_t>(cursor_.item)).grid;
  // With 20 rows, 5 visible, top row 0 and the cursor on row 2, a page down gives row 7 and top
  // row 5, so the cursor keeps its line on the screen.
  const std::optional<Spot> target = grid_vertical(cursor_, direction * grid.visible_rows());
  if (!target) return Step::stay;
  // The inner max covers a grid with fewer rows than it can show, where the upper bound would
  // otherwise be negative and std::clamp undefined.
  const int top = std::clamp(grid.top_row() + direction * grid.visible_rows(), 0,
                             std::max(0, grid.max_rows() - grid.visible_rows()));
  return move_to(*target, pos_, top);
}

Form::Step Form::home_end(bool home) {
  const int last = field_at(cursor_).width() - 1;
  const bool in_grid = items_.at(static_cast<std::size_t>(cursor_.item)).grid != nullptr;
  if (!in_grid || repeat_count_ == 1) {
    pos_ = home ? 0 : last;
    return Step::stay;
  }
  // The first press was dealt with inside the cell. Presses after the fourth count as the fourth.
  const std::optional<Spot> target = grid_home_end(cursor_, home, std::min(repeat_count_, 4));
  if (!target) return Step::stay;
  return move_to(*target, home ? 0 : field_at(*target).width() - 1);
}

Form::Step Form::move_to(const Spot& target, int pos, std::optional<int> grid_top, std::optional<int> page_top) {
  // The order matters: the view is scrolled only after the checks and the exit hook have let the
  // cursor go, so a refused move leaves the screen as it was. A failed check holds the cursor,
  // while a rejecting exit hook ends the run.
  if (!leave_checks()) return Step::stay;
  if (call_exit_hook() == HookResult::reject) return Step::stop;
  bool scrolled = false;
  if (grid_top) {
    Grid& grid = *items_.at(static_cast<std::size_t>(target.item)).grid;
    // enter() has to be told, since its own scroll_to() may find the target already in view and
    // draw just two spots.
    scrolled = grid.top_row_ != *grid_top;
    grid.top_row_ = *grid_top;
  }
  if (page_top) {
    scrolled = scrolled || scroll_row_ != *page_top;
    scroll_row_ = *page_top;
  }
  enter(target, pos, scrolled);
  return Step::moved;
}

bool Form::leave_checks() { return check_spot(cursor_); }

// The data type's check, then the validation hook. A hook that rejects can
// clear the error it was about to get, having told the user itself.
bool Form::check_spot(const Spot& spot) {
  const Field& field = field_at(spot);
  EditState& state = state_at(spot);
  if (!field.type_check(state.text)) {
    pending_error_ = FieldError::not_yes_no;
    return false;
  }
  if (field.validation_hook()) {
    pending_error_ = FieldError::rejected;
    // A copy, so the hook's argument stays the same if the hook changes the field's text through
    // the form.
    const std::string text = state.text;
    if (with_subject(spot, [&] { return field.validation_hook()(text, field.picture(), *this); }) ==
        HookResult::reject) {
      // The value is typed again from the start, as after the kit's own
      // messages, not over the last position left by auto-skip.
      if (spot == cursor_) pos_ = 0;
      return false;
    }
    // A hook that lets the value pass also clears an error it set itself.
    pending_error_ = FieldError::none;
  }
  // Lets accept_command() skip this spot. The state is looked up again because the hook had the
  // whole form in hand.
  state_at(spot).checked = true;
  return true;
}

HookResult Form::call_exit_hook() {
  const Field& field = field_at(cursor_);
  if (!field.exit_hook()) return HookResult::go_on;
  return with_subject(cursor_, [&] { return field.exit_hook()(*this); });
}

// Makes current_item() and grid_row() answer for the spot being checked, which during an accept
// need not be the one under the cursor. The old subject is put back, so nested calls unwind
// correctly.
HookResult Form::with_subject(const Spot& spot, const std::function<HookResult()>& call) {
  const Spot saved = subject_;
  subject_ = spot;
  const HookResult result = call();
  subject_ = saved;
  return result;
}

// A grid scrolled by the caller is drawn whole, as one scrolled to the spot.
void Form::enter(const Spot& spot, int pos, bool grid_scrolled) {
  const Spot old = cursor_;
  typed_full_ = false;
  cursor_ = subject_ = spot;
  if (Grid* grid = items_.at(static_cast<std::size_t>(spot.item)).grid.get()) {
    grid->current_row_ = spot.row;
    grid->current_column_ = spot.column;
  }
  // Callers may pass a position from a wider field: 9 in a field of width 4 becomes 3.
  pos_ = std::clamp(pos, 0, field_at(spot).width() - 1);
  state_at(spot).changed_since_entry = false;
  if (scroll_to(spot) || grid_scrolled) {
    draw_all();
  } else {
    draw_spot(old);
    draw_spot(spot);
  }
  show_help();
  const Field& field = field_at(spot);
  // The list runs inside this call, so the field's text may already have changed when enter()
  // returns.
  if (field.choice_list() && field.choice_list_opening() == ChoiceListOpening::when_field_entered) {
    open_choice_list(false);
  }
}

Form::Step Form::accept_command() {
  if (has_spot_) {
    if (!leave_checks()) return Step::stay;
    if (call_exit_hook() == HookResult::reject) return Step::stop;
  }
  for (const Spot& spot : all_spots()) {
    // Spots that passed when the cursor left them are not checked twice; the rest, including ones
    // never visited, are checked now.
    if (state_at(spot).checked) continue;
    if (!check_spot(spot)) {
      // Kept so that the error reported is the one from this check, whatever happens during
      // enter(). move_to() is not used because the field being left has already had its checks and
      // exit hook.
      const FieldError error = pending_error_;
      enter(spot, 0);
      pending_error_ = error;
      return Step::stay;
    }
  }
  if ((options_ & form_option::confirm_exit) && !ask(kExitQuestion)) {
    if (has_spot_) show_help();
    return Step::stay;
  }
  store_changed();
  return Step::accept;
}

// The field is not checked, so a user can get out of one holding an invalid entry. The typed text
// is not stored but stays in the edit states, where resume() finds it while the form is still
// shown.
Form::Step Form::abandon_command() {
  if (has_spot_ && call_exit_hook() == HookResult::reject) return Step::stop;
  if ((options_ & form_option::confirm_quit) && !ask(kQuitQuestion)) {
    if (has_spot_) show_help();
    return Step::stay;
  }
  return Step::abandon;
}

// Reads keys directly, so the form's bindings, Escape among them, do not apply until y or n is
// pressed. The question is left on the line for the caller to replace.
bool Form::ask(std::string_view question) {
  kit_.message_line().show(question, colour::message_line);
  for (;;) {
    const term::Key key = kit_.read_key();
    const std::uint8_t ch = key.character();
    if (ch == 'y' || ch == 'Y') return true;
    if (ch == 'n' || ch == 'N') return false;
    // The question is answered with a letter; the mouse is let go by.
    if (!key.is_mouse()) kit_.refuse();
  }
}

void Form::store_changed() {
  for (const Spot& spot : all_spots()) {
    EditState& state = state_at(spot);
    // Untouched fields are skipped, so a variable the program altered during the run is not
    // overwritten with the older text shown.
    if (!state.changed) continue;
    field_at(spot).store(spot.row, state.text);
    state.changed = false;
  }
}

void Form::open_choice_list(bool on_request) {
  const Field& field = field_at(cursor_);
  const platform::TextList* list = field.choice_list();
  if (!list || list->size() == 0) {
    // An empty list is an error only when the user asked for it; a list due to open on entry is
    // passed over silently.
    if (on_request) pending_error_ = FieldError::no_choices;
    return;
  }
  const Rect area = window_->text_area();
  // Page places become screen places: with the text area at row 3 and the page scrolled by 10,
  // page row 12 is screen row 5.
  const std::optional<std::string> chosen =
      run_choice_list(kit_, *list, area.row + page_row(cursor_) - scroll_row_,
                      area.col + page_col(cursor_) - scroll_col_, field.width(), state_at(cursor_).text);
  if (chosen) {
    EditState& state = state_at(cursor_);
    state.text = *chosen;
    state.mark_changed();
    pos_ = 0;
    draw_spot(cursor_);
  }
  show_help();
}

std::string Form::error_text(FieldError error) const {
  switch (error) {
    case FieldError::not_yes_no: {
      // The letters come from the field under the cursor, so a field that fails during an accept
      // has to be entered before its error is reported.
      const Field::Letters letters = field_at(cursor_).letters();
      return std::string("Entry must be ") + letters.yes + "/" + letters.no;
    }
    case FieldError::no_choices: return "No choices available";
    case FieldError::rejected: return "Invalid entry";
    case FieldError::none: break;
  }
  return {};
}

void Form::report_pending_error() {
  kit_.message_line().show(error_text(pending_error_), colour::error_line);
  kit_.beep(error_beep);
  // The entry is typed again from the start, and the full state must go too or the first character
  // could be refused.
  pos_ = 0;
  typed_full_ = false;
  // Left set, the error would be shown and beeped again before the next key.
  pending_error_ = FieldError::none;
  error_on_line_ = true;
}

}  // namespace kit
