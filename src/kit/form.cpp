/*
 * Holds a form's items and turns their edit states into what the window shows. Loading copies the
 * bound variables into the edit states, and drawing reads only those states, so text not yet
 * stored survives a redraw but not a load. A spot names a field or a grid cell, and the lookups
 * here turn it into its field, state and page position. Page positions become window positions by
 * taking off the scroll offsets, so scrolling takes effect on screen only with the next drawing.
 */
#include "kit/form.h"

#include <algorithm>
#include <stdexcept>

#include "kit/colour_roles.h"
#include "kit/kit.h"

namespace kit {

// The options are copied from the kit's defaults here, so later changes to those defaults leave
// this form alone.
Form::Form(Kit& kit, Rect outer, int colour, Border border, std::optional<PageSize> page)
    : kit_(kit),
      window_(std::make_unique<Window>(kit, outer, colour, border)),
      colour_(colour),
      page_(page),
      options_(kit.form_defaults().options) {}

Form::~Form() = default;

Field& Form::add_field(int label_row, int label_col, std::string_view label, std::string_view picture, Binding binding,
                       int entry_col) {
  const FormDefaults& defaults = kit_.form_defaults();
  // A six-character label at column 3 puts the entry at column 9.
  if (entry_col == after_label) entry_col = label_col + static_cast<int>(label.size());
  Item item;
  // The field is held by pointer, so the reference returned stays good when items_ grows. The
  // binding is captured by value and ignores the row, as a plain field has one variable.
  item.field = std::make_unique<Field>(
      label_row, label_col, label, entry_col, picture, [binding](int) { return binding; },
      Field::Letters{defaults.yes_letter, defaults.no_letter}, defaults.keep_trailing_blanks);
  item.state.load(item.field->load(0));
  items_.push_back(std::move(item));
  return *items_.back().field;
}

// Only recorded here; on a form already shown, the text appears at the next draw_all.
void Form::add_text(int row, int col, std::string_view text, int colour) {
  texts_.push_back({row, col, std::string(text), colour});
}

Grid& Form::add_grid(Rect place, int colour, int max_rows) {
  Item item;
  item.grid = std::make_unique<Grid>(*this, place, colour, max_rows);
  items_.push_back(std::move(item));
  return *items_.back().grid;
}

Field& Form::field(int n) {
  // A negative n becomes a huge index in the cast, so at() throws for it too.
  Item& item = items_.at(static_cast<std::size_t>(n));
  if (!item.field) throw std::invalid_argument("item is a grid, not a field");
  return *item.field;
}

Grid& Form::grid(int n) {
  Item& item = items_.at(static_cast<std::size_t>(n));
  if (!item.grid) throw std::invalid_argument("item is a field, not a grid");
  return *item.grid;
}

int Form::item_of(const Grid& grid) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].grid.get() == &grid) return static_cast<int>(i);
  }
  throw std::invalid_argument("grid of another form");
}

// Row and column count only for a grid; the column picks the field and the row picks the state.
Field& Form::field_at(const Spot& spot) const {
  const Item& item = items_.at(static_cast<std::size_t>(spot.item));
  return item.field ? *item.field : *item.grid->columns_.at(static_cast<std::size_t>(spot.column));
}

EditState& Form::state_at(const Spot& spot) {
  Item& item = items_.at(static_cast<std::size_t>(spot.item));
  return item.field ? item.state : item.grid->state(spot.row, spot.column);
}

const EditState& Form::state_at(const Spot& spot) const {
  const Item& item = items_.at(static_cast<std::size_t>(spot.item));
  return item.field ? item.state : item.grid->state(spot.row, spot.column);
}

int Form::page_row(const Spot& spot) const {
  const Item& item = items_.at(static_cast<std::size_t>(spot.item));
  if (item.field) return item.field->label_row();
  // A grid placed at page row 4 with top row 10 has its row 12 on page row 6. A row above the top
  // gives a position outside the grid, so draw_spot asks row_visible first.
  return item.grid->place_.row + spot.row - item.grid->top_row_;
}

int Form::page_col(const Spot& spot) const {
  const Item& item = items_.at(static_cast<std::size_t>(spot.item));
  if (item.field) return item.field->entry_col();
  return item.grid->place_.col + field_at(spot).entry_col();
}

void Form::show() {
  load_all();
  window_->show();
  draw_all();
}

void Form::take_down() { window_->hide(); }

FormResult Form::show_run_take_down() {
  show();
  const FormResult result = run(0);
  take_down();
  return result;
}

// On a form that is not shown, only the edit states are refreshed.
void Form::redraw_fields() {
  load_all();
  if (shown()) draw_all();
}

void Form::load_all() {
  for (Item& item : items_) {
    if (item.field) item.state.load(item.field->load(0));
    if (item.grid) item.grid->load_all();
  }
}

void Form::draw_page_text(int row, int col, std::string_view text, int colour) {
  // With scroll_row_ at 10, page row 12 is written to window row 2.
  window_->write(row - scroll_row_, col - scroll_col_, text, colour);
}

void Form::draw_all() {
  // Cleared first because scrolling shifts everything, and old text would stay behind. Texts come
  // before items, so a field that overlaps a text is drawn over it.
  window_->clear_text_area();
  for (const Text& text : texts_) {
    draw_page_text(text.row, text.col, text.text, text.colour);
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.field) {
      if (!item.field->label().empty()) {
        draw_page_text(item.field->label_row(), item.field->label_col(), item.field->label(), colour_);
      }
      // Row and column must be 0 for a plain field, since field_colour compares whole spots with
      // the cursor.
      draw_spot({static_cast<int>(i), 0, 0});
      continue;
    }
    Grid& grid = *item.grid;
    // The grid's whole area is painted in its own colour, which also covers the rows left over
    // when max_rows_ ends before the view does.
    const std::string blanks(static_cast<std::size_t>(std::max(0, grid.place_.cols)), ' ');
    for (int r = 0; r < grid.place_.rows; ++r)
      draw_page_text(grid.place_.row + r, grid.place_.col, blanks, grid.colour_);
    for (int row = grid.top_row_; row < grid.top_row_ + grid.place_.rows && row < grid.max_rows_; ++row) {
      draw_grid_row(grid, static_cast<int>(i), row);
    }
  }
}

void Form::draw_grid_row(Grid& grid, int item, int row) {
  for (int column = 0; column < grid.column_count(); ++column) draw_spot({item, row, column});
}

int Form::field_colour(const Spot& spot) const {
  if (field_at(spot).display_only()) return colour::display_only_field;
  // The current field stands out only while the form runs; display-only fields keep their colour
  // even then.
  return running_ && spot == cursor_ ? colour::current_field : colour::field;
}

void Form::draw_spot(const Spot& spot) {
  const Item& item = items_.at(static_cast<std::size_t>(spot.item));
  if (item.grid && !item.grid->row_visible(spot.row)) return;
  draw_page_text(page_row(spot), page_col(spot), state_at(spot).text, field_colour(spot));
}

bool Form::scroll_to(const Spot& spot) {
  bool moved = false;
  Item& item = items_.at(static_cast<std::size_t>(spot.item));
  // The grid scrolls first because page_row depends on its top row. The page then moves just far
  // enough: with 10 visible rows and no scroll, row 12 gives scroll row 3.
  if (item.grid) moved = item.grid->scroll_to(spot.row);
  const Rect area = window_->text_area();
  const int row = page_row(spot), col = page_col(spot), width = field_at(spot).width();
  const int old_row = scroll_row_, old_col = scroll_col_;
  if (row < scroll_row_) scroll_row_ = row;
  if (row >= scroll_row_ + area.rows) scroll_row_ = row - area.rows + 1;
  if (col < scroll_col_) scroll_col_ = col;
  // A field wider than the window is shown from its first column: column 5, width 60 and 40
  // visible columns give min(5, 25) = 5.
  if (col + width > scroll_col_ + area.cols) scroll_col_ = std::min(col, col + width - area.cols);
  // True tells the caller that the view moved; nothing is drawn here.
  return moved || old_row != scroll_row_ || old_col != scroll_col_;
}

void Form::place_cursor() {
  const Rect area = window_->text_area();
  // Unlike drawing, the cursor needs screen cells, hence the text area's own row and column are
  // added.
  kit_.place_cursor(area.row + page_row(cursor_) - scroll_row_, area.col + page_col(cursor_) - scroll_col_ + pos_,
                    insert_mode_ ? term::CursorShape::insert : term::CursorShape::overwrite);
}

void Form::show_help() {
  const std::string& help = field_at(cursor_).help_line();
  if (help.empty()) {
    kit_.message_line().hide();
  } else {
    kit_.message_line().show(help, colour::message_line);
  }
}

std::string Form::field_text(int n) const {
  const Item& item = items_.at(static_cast<std::size_t>(n));
  if (!item.field) throw std::invalid_argument("item is a grid, not a field");
  // This is the edited text, which can differ from the variable until it is stored.
  return item.state.text;
}

int Form::yes_no_value(int n) const {
  const Item& item = items_.at(static_cast<std::size_t>(n));
  if (!item.field) throw std::invalid_argument("item is a grid, not a field");
  return kit::yes_no_value(item.state.text, item.field->letters().yes);
}

// Goes by subject_ rather than cursor_, so a hook called for another field asks about that one.
Field& Form::current_field() { return field_at(subject_); }

bool Form::current_field_changed() const { return state_at(subject_).changed; }

bool Form::any_field_changed() const {
  // Stops at the first changed spot; without spots the answer is false.
  return std::ranges::any_of(all_spots(), [this](const Spot& spot) { return state_at(spot).changed; });
}

bool Form::current_field_changed_since_entry() const { return state_at(subject_).changed_since_entry; }

}  // namespace kit
