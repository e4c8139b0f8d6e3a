/*
 * Runs a menu and the sub-menus opened from it, each level in its own key loop nested inside the
 * action that opened it. All levels share one RunState, which lives in run() and carries what must
 * pass between them: requests to close several levels, and a click that belongs to a menu further
 * up. An action's result is noted there, and each loop then asks must_close whether it has to end.
 * Windows and geometry exist only while a level runs.
 */
#include "kit/menu.h"

#include "kit/colour_roles.h"
#include "kit/key_help.h"
#include "kit/kit.h"
#include "platform/cp437.h"

namespace kit {

Menu::Menu(Kit& kit, Rect rect, int colour, Border border)
    : kit_(kit), requested_(rect), colour_(colour), border_(border) {}

Menu::~Menu() = default;

void Menu::add_item(int row, int col, std::string text, std::string help_line, MenuAction action) {
  items_.push_back({row, col, std::move(text), std::move(help_line), std::move(action), nullptr});
}

void Menu::add_item(int row, int col, std::string text, std::string help_line, Menu& sub_menu) {
  // The sub-menu is kept by address and must outlive this menu. Its action finds it again through
  // the current item.
  items_.push_back({row, col, std::move(text), std::move(help_line), &Menu::open_sub_menu, &sub_menu});
}

void Menu::add_key(term::Key key, std::string keys, std::string does, MenuAction action) {
  own_keys_.push_back({key, std::move(keys), std::move(does), std::move(action)});
}

MenuResult Menu::run(int first_item) {
  RunState state;
  // A first_item out of range leaves the item that was current when the menu last ran.
  if (first_item >= 0 && first_item < item_count()) current_ = first_item;
  run_level(state, 0, std::nullopt);
  return state.close_all ? MenuResult::close_all() : MenuResult::stay();
}

MenuResult Menu::open_sub_menu(Menu& menu) {
  const Item& item = menu.items_.at(static_cast<std::size_t>(menu.current_));
  if (item.sub_menu && menu.run_state_) {
    item.sub_menu->run_level(*menu.run_state_, menu.depth_ + 1, menu.place_of(menu.current_));
  }
  // Closing requests made in the sub-menu are already in the run state; stay leaves them untouched
  // there.
  return MenuResult::stay();
}

void Menu::run_level(RunState& state, int depth, std::optional<OpenerPlace> opener) {
  run_state_ = &state;
  depth_ = depth;
  std::vector<ItemExtent> extents;
  for (const auto& item : items_) extents.push_back({item.row, item.col, static_cast<int>(item.text.size())});
  geometry_ = resolve_menu_geometry(requested_, border_ != Border::none, extents, opener);
  window_ = std::make_unique<Window>(kit_, geometry_.outer, colour_, border_);
  window_->set_shadow(shadow_);
  window_->show();
  draw_items();

  for (;;) {
    show_help();
    term::Key key;
    // A click handed up by a sub-menu that has just closed is handled before any new key is read.
    if (state.passed_click) {
      key = *state.passed_click;
      state.passed_click.reset();
    } else {
      key = kit_.read_key();
    }
    if (key.is_mouse()) {
      if (!click(key)) break;
      if (must_close()) break;
      continue;
    }
    if (key == help_key) {
      show_key_help(kit_, key_help(), {std::string(alt_digits_note)});
      continue;
    }
    // Own keys come before Escape, Enter and the letters, so they can take over any of these, but
    // not F1 or the mouse.
    if (run_own_key(key)) {
      if (must_close()) break;
      continue;
    }
    if (key == term::keys::escape) {
      if (depth_ > 0 || escape_closes_) break;
      continue;
    }
    // The branches below index the items or divide by their number, so an empty menu must not
    // reach them.
    if (items_.empty()) {
      kit_.refuse();
      continue;
    }
    if (key == term::keys::up || key == term::keys::left) {
      move_by(-1);
    } else if (key == term::keys::down || key == term::keys::right) {
      move_by(1);
    } else if (key == term::keys::ctrl_home) {
      current_ = 0;
      draw_items();
    } else if (key == term::keys::ctrl_end) {
      current_ = item_count() - 1;
      draw_items();
    } else if (key == term::keys::enter) {
      choose(current_);
    } else if (auto letter = key.is_character() ? next_with_letter(key.character()) : std::nullopt) {
      choose(*letter);
    } else {
      kit_.refuse();
    }
    if (must_close()) break;
  }

  window_->hide();
  window_.reset();
  kit_.message_line().hide();
  run_state_ = nullptr;
}

void Menu::choose(int item) {
  // Set before the action runs, because open_sub_menu reads current_ to learn which item was
  // chosen.
  current_ = item;
  draw_items();
  show_help();
  note_result(items_[static_cast<std::size_t>(item)].action(*this));
  // The action may have changed the colours or the message line.
  draw_items();
}

bool Menu::run_own_key(term::Key key) {
  for (const OwnKey& own : own_keys_) {
    if (own.key != key) continue;
    note_result(own.action(*this));
    // The action may have changed the colours or the message line.
    draw_items();
    return true;
  }
  return false;
}

std::vector<KeyHelpRow> Menu::key_help() const {
  // The same condition as for Escape in run_level; the two must agree for the help to be true.
  std::vector<KeyHelpRow> rows = menu_key_help(depth_ > 0 || escape_closes_);
  for (const OwnKey& own : own_keys_) rows.push_back({own.keys, own.does});
  return rows;
}

void Menu::note_result(MenuResult result) {
  if (result.closes_all()) {
    run_state_->close_all = true;
  } else if (result.closes_below_top()) {
    // Closing everything outranks closing down to the top menu, which outranks a number of levels.
    run_state_->close_below_top = true;
  } else if (result.levels_to_close() > 0) {
    run_state_->levels_to_close = result.levels_to_close();
  }
}

bool Menu::must_close() {
  RunState& state = *run_state_;
  if (state.close_all) return true;
  if (depth_ == 0) {
    // The top menu stays open for these two requests and drops what is left of them, so that they
    // do not close a sub-menu opened later.
    state.close_below_top = false;
    state.levels_to_close = 0;
    return false;
  }
  if (state.close_below_top) return true;
  if (state.levels_to_close > 0) {
    // Each level that closes uses up one. A request for 2 made at depth 3 closes depths 3 and 2,
    // and depth 1 finds 0 and stays. Calling this twice for one action would therefore close a
    // level too many.
    --state.levels_to_close;
    return true;
  }
  return false;
}

// A click on an item chooses it, as its letter would. One elsewhere on the
// menu, its frame and shadow included, is the menu's and does nothing: it
// never reaches what the menu hides. One beside a sub-menu closes the
// sub-menu and counts for the menu it came from; the top-level menu lets
// it go. The wheel does nothing in a menu.
bool Menu::click(term::Key key) {
  if (!key.is(term::keys::click)) return true;
  if (const std::optional<int> item = item_at(key.row(), key.col())) {
    choose(*item);
    return true;
  }
  if (depth_ == 0 || window_->covers(key.row(), key.col())) return true;
  // The level above takes it in its own loop and may hand it up again, until a menu covers the
  // click or the top one drops it.
  run_state_->passed_click = key;
  return false;
}

std::optional<int> Menu::item_at(int row, int col) const {
  for (int i = 0; i < item_count(); ++i) {
    const OpenerPlace place = place_of(i);
    if (row == place.row && col >= place.col && col < place.col + place.length) return i;
  }
  return std::nullopt;
}

void Menu::move_by(int step) {
  // Adding the count keeps the sum from going negative: from item 0 of 5, a step of -1 gives 4 % 5
  // = 4.
  current_ = (current_ + step + item_count()) % item_count();
  draw_items();
}

std::optional<int> Menu::next_with_letter(std::uint8_t letter) const {
  const std::uint8_t wanted = platform::cp437_to_upper(letter);
  // The search begins after the current item and ends with it, so pressing a letter again goes
  // round the items that share it. With 4 items and item 2 current, the order is 3, 0, 1, 2.
  for (int step = 1; step <= item_count(); ++step) {
    const int candidate = (current_ + step) % item_count();
    const std::string& text = items_[static_cast<std::size_t>(candidate)].text;
    if (!text.empty() && platform::cp437_to_upper(static_cast<std::uint8_t>(text[0])) == wanted) return candidate;
  }
  return std::nullopt;
}

// The current item is drawn whole in its own colour; the others show their
// selection letter in the letter colour.
void Menu::draw_items() {
  for (int i = 0; i < item_count(); ++i) {
    const Item& item = items_[static_cast<std::size_t>(i)];
    const int col = item.col + geometry_.item_margin;
    if (i == current_) {
      window_->write(item.row, col, item.text, colour::current_item);
    } else {
      window_->write(item.row, col, item.text, colour::menu_item);
      // Written over the first character of the text just drawn, so it has to come second.
      window_->write(item.row, col, std::string_view(item.text).substr(0, 1), colour::selection_letter);
    }
  }
}

void Menu::show_help() {
  if (items_.empty() || items_[static_cast<std::size_t>(current_)].help_line.empty()) {
    kit_.message_line().hide();
  } else {
    kit_.message_line().show(items_[static_cast<std::size_t>(current_)].help_line, colour::message_line);
  }
}

OpenerPlace Menu::place_of(int item) const {
  const Item& it = items_.at(static_cast<std::size_t>(item));
  const Rect area = window_->text_area();
  // Item positions count from the text area, while clicks and sub-menu placement use the screen.
  // An area at row 5, column 10 with margin 1 puts an item at 2, 3 on screen row 7, column 14. The
  // window must exist, so this works only during a run.
  return {area.row + it.row, area.col + geometry_.item_margin + it.col, static_cast<int>(it.text.size())};
}

}  // namespace kit
