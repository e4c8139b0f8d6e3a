#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/edit_state.h"
#include "kit/field.h"
#include "kit/form_keys.h"
#include "kit/key_help.h"
#include "kit/form_options.h"
#include "kit/form_results.h"
#include "kit/grid.h"
#include "kit/rect.h"
#include "kit/window.h"

namespace kit {

class Kit;

// Begin and end hooks: go_on lets the run go on (or its result stand).
using FormHook = std::function<HookResult(Form& form)>;

// A page taller or wider than the form's window; the window shows the part
// that holds the current field.
struct PageSize {
  int rows;
  int cols;
};

// Field errors the kit reports on the message line after a key.
enum class FieldError { none, not_yes_no, no_choices, rejected };

// Column value meaning "the entry starts right after the label".
inline constexpr int after_label = -1;

// A data-entry form: a window holding fields, plain texts and at most a few
// grids. Items (fields and grids, not texts) are numbered from 0 in the
// order they are created. A form can be shown once and run many times; what
// the user typed reaches the bound variables only when a run is accepted.
class Form {
 public:
  Form(Kit& kit, Rect outer, int colour, Border border, std::optional<PageSize> page = std::nullopt);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Kit& kit() { return kit_; }
  // For the title, its colour and the drop shadow.
  Window& window() { return *window_; }

  // Rows and columns are those of the page (the text area without a page).
  Field& add_field(int label_row, int label_col, std::string_view label, std::string_view picture, Binding binding,
                   int entry_col = after_label);
  void add_text(int row, int col, std::string_view text, int colour);
  // place: row and column in the page, visible rows and columns.
  Grid& add_grid(Rect place, int colour, int max_rows);

  int item_count() const { return static_cast<int>(items_.size()); }
  // The field of item n; throws for a grid or an item that does not exist.
  Field& field(int n);
  Grid& grid(int n);

  unsigned options() const { return options_; }
  void set_option(unsigned option) { options_ |= option; }
  void clear_option(unsigned option) { options_ &= ~option; }
  // Enter in the one field accepts at once, Escape abandons at once.
  void use_single_field_options() { options_ = single_field_form_options; }

  // Notes of this form's own, after the kit's, at the foot of its F1 help.
  void set_help_notes(std::vector<std::string> notes) { help_notes_ = std::move(notes); }

  // While the form runs, a click on `place` (screen cells) counts as `key`:
  // a line that names a key can be clicked instead.
  void add_click_key(Rect place, term::Key key) { click_keys_.push_back({place, key}); }

  void set_begin_hook(FormHook hook) { begin_hook_ = std::move(hook); }
  void set_end_hook(FormHook hook) { end_hook_ = std::move(hook); }

  // Loads every field from its variable and draws the form; nothing runs.
  void show();
  // Runs from the given item until accepted, abandoned or stopped by a hook;
  // shows the form first if it is not shown.
  FormResult run(int start_item = 0);
  // Runs again from the field, and the position in it, where the last run
  // ended; a form that has not run starts at item 0.
  FormResult resume();
  void take_down();
  FormResult show_run_take_down();
  bool shown() const { return window_->shown(); }

  // Every field and cell loaded afresh from its variable and drawn; their
  // changed flags clear.
  void redraw_fields();

  // The text field n shows now, stored or not.
  std::string field_text(int n) const;
  // 1 when field n holds the yes letter (either case), else 0.
  int yes_no_value(int n) const;

  // The field the cursor is in, or, while a hook runs, the field the hook is
  // for; in a grid, the cell's column and row.
  int current_item() const { return subject_.item; }
  Field& current_field();
  bool current_field_changed() const;
  // Whether any field or cell holds a change not yet stored: the user has
  // typed something in this run.
  bool any_field_changed() const;
  bool current_field_changed_since_entry() const;
  int grid_row() const { return subject_.row; }

  FieldError pending_field_error() const { return pending_error_; }
  void set_pending_field_error(FieldError error) { pending_error_ = error; }
  void clear_pending_field_error() { pending_error_ = FieldError::none; }

 private:
  friend class Grid;

  // One place the cursor can be: a field, or a cell of a grid.
  struct Spot {
    int item = 0;
    int row = 0;
    int column = 0;
    friend bool operator==(const Spot&, const Spot&) = default;
  };
  struct Text {
    int row;
    int col;
    std::string text;
    int colour;
  };
  struct Item {
    std::unique_ptr<Field> field;
    std::unique_ptr<Grid> grid;
    EditState state;  // of a field
  };
  struct ClickKey {
    Rect place;
    term::Key key;
  };
  enum class Step { stay, moved, accept, abandon, stop };

  // Geometry and drawing (form.cpp).
  int item_of(const Grid& grid) const;
  Field& field_at(const Spot& spot) const;
  EditState& state_at(const Spot& spot);
  const EditState& state_at(const Spot& spot) const;
  // Row and column of the spot's first position in the page.
  int page_row(const Spot& spot) const;
  int page_col(const Spot& spot) const;
  void load_all();
  void draw_all();
  void draw_spot(const Spot& spot);
  void draw_grid_row(Grid& grid, int item, int row);
  void draw_page_text(int row, int col, std::string_view text, int colour);
  int field_colour(const Spot& spot) const;
  bool scroll_to(const Spot& spot);
  void place_cursor();
  void show_help();

  // Moving between fields (form_navigation.cpp).
  std::vector<Spot> all_spots() const;
  std::optional<Spot> first_spot_of(int item, bool from_end) const;
  std::optional<Spot> first_spot() const;
  std::optional<Spot> last_spot() const;
  std::optional<Spot> next_spot(const Spot& from) const;
  std::optional<Spot> previous_spot(const Spot& from) const;
  std::optional<Spot> nearest_vertical(const Spot& from, int direction) const;
  std::optional<Spot> nearest_on_row(const Spot& from, int direction) const;
  std::optional<Spot> grid_vertical(const Spot& from, int rows) const;
  std::optional<Spot> grid_home_end(const Spot& from, bool home, int press) const;

  // The run (form_run.cpp).
  FormResult run_from(std::optional<Spot> start, int pos);
  FormResult run_loop(int start_pos);
  Step handle_key(term::Key key);
  Step handle_command(FieldCommand command);
  Step type_character(std::uint8_t ch);
  Step edit(const std::function<void(std::string&)>& change);
  Step page_grid(int direction);
  // The mouse (form_mouse.cpp).
  Step mouse(term::Key key);
  std::optional<Spot> spot_at(int row, int col) const;
  Step scroll_grid(int rows);
  Step scroll_page(int rows);
  Step home_end(bool home);
  // grid_top: where the grid's view starts once the cursor is there;
  // page_top: the same for the page.
  Step move_to(const Spot& target, int pos, std::optional<int> grid_top = std::nullopt,
               std::optional<int> page_top = std::nullopt);
  Step forward(bool from_typing);
  bool leave_checks();
  bool check_spot(const Spot& spot);
  HookResult call_exit_hook();
  void enter(const Spot& spot, int pos, bool grid_scrolled = false);
  Step accept_command();
  Step abandon_command();
  bool ask(std::string_view question);
  void store_changed();
  void open_choice_list(bool on_request);
  void report_pending_error();
  std::string error_text(FieldError error) const;
  void end_of_run();
  HookResult with_subject(const Spot& spot, const std::function<HookResult()>& call);
  const KeySet& key_set() const;
  FormAbilities abilities() const;

  Kit& kit_;
  std::unique_ptr<Window> window_;
  int colour_;
  std::optional<PageSize> page_;
  int scroll_row_ = 0;
  int scroll_col_ = 0;
  unsigned options_;
  FormHook begin_hook_;
  FormHook end_hook_;
  std::vector<std::string> help_notes_;
  std::vector<ClickKey> click_keys_;
  std::vector<Text> texts_;
  std::vector<Item> items_;

  bool running_ = false;
  bool has_spot_ = false;
  bool error_on_line_ = false;
  Spot cursor_{};
  Spot subject_{};
  int pos_ = 0;
  // The last position was typed and the cursor stayed on it: no further
  // character fits until the cursor moves.
  bool typed_full_ = false;
  bool insert_mode_ = false;
  FieldError pending_error_ = FieldError::none;
  std::optional<FieldCommand> last_command_;
  int repeat_count_ = 0;
};

}  // namespace kit
