#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/key_help.h"
#include "kit/menu_geometry.h"
#include "kit/rect.h"
#include "kit/window.h"
#include "term/key.h"

namespace kit {

class Kit;
class Menu;

// What an action tells the menus of the run. The game's kit numbered these
// 0, n > 0, -1 and -2.
class MenuResult {
 public:
  // Keeps the menu that ran the action open.
  static constexpr MenuResult stay() { return MenuResult(0); }
  // Closes up to n menu levels, never the top-level menu: 1 closes the
  // sub-menu that ran the action.
  static constexpr MenuResult close_levels(int n) { return MenuResult(n > 0 ? n : 0); }
  static constexpr MenuResult close_below_top() { return MenuResult(kBelowTop); }
  // Closes every level, the top-level menu included, ending the run.
  static constexpr MenuResult close_all() { return MenuResult(kAll); }

  constexpr bool closes_all() const { return value_ == kAll; }
  constexpr bool closes_below_top() const { return value_ == kBelowTop; }
  constexpr int levels_to_close() const { return value_ > 0 ? value_ : 0; }
  friend constexpr bool operator==(MenuResult, MenuResult) = default;

 private:
  static constexpr int kBelowTop = -1;
  static constexpr int kAll = -2;
  explicit constexpr MenuResult(int value) : value_(value) {}
  int value_;
};

using MenuAction = std::function<MenuResult(Menu&)>;

// A vertical menu, a one-row bar or a pull-down. Its rectangle may use
// kPullDown and kFitItems; both are worked out each time the menu opens.
// The help_line of the current item goes to the kit's message line.
class Menu {
 public:
  Menu(Kit& kit, Rect rect, int colour, Border border);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // row and col are those of the menu's text area.
  void add_item(int row, int col, std::string text, std::string help_line, MenuAction action);
  // The item opens sub_menu through open_sub_menu; sub_menu must outlive
  // every run of this menu.
  void add_item(int row, int col, std::string text, std::string help_line, Menu& sub_menu);
  // A key of the menu's own, beside the items' letters: runs `action` as
  // choosing an item would, and F1 lists it as `keys` and `does`.
  void add_key(term::Key key, std::string keys, std::string does, MenuAction action);

  void set_shadow(bool shadow) { shadow_ = shadow; }
  // Cleared: Escape does nothing when this menu runs at the top level.
  void set_escape_closes(bool closes) { escape_closes_ = closes; }

  // Runs the menu as a top-level menu from the given item: shows it, reads
  // keys until an action's result or Escape ends the run, takes it down.
  // Gives close_all when an action ended it, stay when Escape did.
  MenuResult run(int first_item = 0);

  // The ready-made action of an item that has a sub-menu: runs the sub-menu
  // below the item, from the item that was current when it last closed.
  static MenuResult open_sub_menu(Menu& menu);

  int current_item() const { return current_; }
  int item_count() const { return static_cast<int>(items_.size()); }
  // The rectangle of the last (or current) run.
  const Rect& outer() const { return geometry_.outer; }

 private:
  struct Item {
    int row;
    int col;
    std::string text;
    std::string help_line;
    MenuAction action;
    Menu* sub_menu;
  };
  // Shared by every level of one top-level run: what the last action asked
  // to close.
  struct RunState {
    int levels_to_close = 0;
    bool close_below_top = false;
    bool close_all = false;
    // A click beside a sub-menu closes it and goes to the menu below.
    std::optional<term::Key> passed_click;
  };

  struct OwnKey {
    term::Key key;
    std::string keys;
    std::string does;
    MenuAction action;
  };

  void run_level(RunState& state, int depth, std::optional<OpenerPlace> opener);
  // False when the key is none of the menu's own keys.
  bool run_own_key(term::Key key);
  std::vector<KeyHelpRow> key_help() const;
  void choose(int item);
  void note_result(MenuResult result);
  bool must_close();
  // False when the click closes this level.
  bool click(term::Key key);
  std::optional<int> item_at(int row, int col) const;
  void move_by(int step);
  std::optional<int> next_with_letter(std::uint8_t letter) const;
  void draw_items();
  void show_help();
  OpenerPlace place_of(int item) const;

  Kit& kit_;
  Rect requested_;
  int colour_;
  Border border_;
  bool shadow_ = false;
  bool escape_closes_ = true;
  std::vector<Item> items_;
  std::vector<OwnKey> own_keys_;
  int current_ = 0;
  MenuGeometry geometry_{};
  std::unique_ptr<Window> window_;
  RunState* run_state_ = nullptr;
  int depth_ = 0;
};

}  // namespace kit
